#pragma once

#include <array>
#include <cstdint>

namespace platform {

/// 0xRRGGBB.
using Colour = std::uint32_t;

/// Red, green and blue, each from 0 to 1.
constexpr std::array<double, 3> channels(Colour colour) {
    return {(colour >> 16 & 0xFF) / 255.0, (colour >> 8 & 0xFF) / 255.0, (colour & 0xFF) / 255.0};
}

/// Recolours a node: each of red, green and blue (0 to 1) is multiplied, then offset.
struct ColourTransform {
    std::array<double, 3> multiplier{1, 1, 1};
    std::array<double, 3> offset{0, 0, 0};

    /// Moves every colour `strength` of the way to `colour`; at 1 only a silhouette is left.
    static constexpr ColourTransform tint(Colour colour, double strength) {
        const auto [red, green, blue] = channels(colour);
        return {{1 - strength, 1 - strength, 1 - strength}, {red * strength, green * strength, blue * strength}};
    }

    /// The transform that applies `inner` first.
    constexpr ColourTransform operator*(const ColourTransform& inner) const {
        ColourTransform both;
        for (unsigned i = 0; i < 3; ++i) {
            both.multiplier[i] = multiplier[i] * inner.multiplier[i];
            both.offset[i] = multiplier[i] * inner.offset[i] + offset[i];
        }
        return both;
    }

    bool operator==(const ColourTransform&) const = default;
};

} // namespace platform
