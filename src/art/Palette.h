/*
 * Names fixed colours and derives tones from them, with `lighter` mixing towards white and
 * `darker` towards ink rather than black.
 */
#pragma once

#include "platform/stage/Colour.h"

/// The twelve colours that every picture starts from, and their tones.
namespace art::colour {

using platform::Colour;

constexpr Colour ink = 0x3B2A4D;
constexpr Colour paper = 0xFFFDF7;
constexpr Colour red = 0xF2545B;
constexpr Colour orange = 0xFF9142;
constexpr Colour yellow = 0xFFD23F;
constexpr Colour green = 0x4CC38A;
constexpr Colour blue = 0x3FA9F5;
constexpr Colour purple = 0x9B6BE0;
constexpr Colour pink = 0xFF8FB1;
constexpr Colour tan = 0xE8A75D;
constexpr Colour brown = 0x8F5A33;
constexpr Colour slate = 0x9DB8DC;

constexpr Colour white = 0xFFFFFF;
constexpr Colour cream = 0xFFF3DC;

/// For when several things only need to differ.
constexpr std::array<Colour, 7> bright{red, blue, yellow, green, purple, orange, pink};

// Blends each byte separately, and the 0.5 makes the cast round to the nearest whole number. The
// share must stay from 0 to 1, or a channel could spill into its neighbours. Making red lighter by
// 0.4 takes its top byte from 242 to 247.
constexpr Colour mixed(Colour from, Colour to, double share) {
    Colour result = 0;
    for (unsigned shift : {16, 8, 0})
        result |= static_cast<Colour>((from >> shift & 0xFF) * (1 - share) + (to >> shift & 0xFF) * share + 0.5)
                  << shift;
    return result;
}

constexpr Colour lighter(Colour colour, double by = 0.4) {
    return mixed(colour, white, by);
}

constexpr Colour darker(Colour colour, double by = 0.2) {
    return mixed(colour, ink, by);
}

} // namespace art::colour
