#include "platform/graphics/Resample.h"

#include <cmath>

namespace platform {
namespace {

/// Source coordinates are stepped as whole numbers with this many bits of fraction.
constexpr int fractionBits = 24;
using Fixed = std::int64_t;

Fixed fixed(double value) {
    return std::llround(std::ldexp(value, fractionBits));
}

/// `share` of 256 of the way from one pixel to another, two channels at a time.
std::uint32_t mix(std::uint32_t from, std::uint32_t to, std::uint32_t share) {
    constexpr std::uint32_t pair = 0x00FF00FF;
    const std::uint32_t even = (from & pair) * (256 - share) + (to & pair) * share;
    const std::uint32_t odd = (from >> 8 & pair) * (256 - share) + (to >> 8 & pair) * share;
    return (even >> 8 & pair) | (odd & ~pair);
}

std::uint32_t shareOf(Fixed coordinate) {
    return coordinate >> (fractionBits - 8) & 0xFF;
}

} // namespace

void resampleRow(const Bitmap& source, const Matrix& toSource, const PixelRect& area, int x, int y,
                 std::span<std::uint32_t> line) {
    const std::uint32_t* pixels = source.row(0).data();
    const Fixed stride = source.row(1).data() - pixels;
    const auto lastColumn = static_cast<std::uint64_t>(source.width() - 1);
    const auto lastRow = static_cast<std::uint64_t>(source.height() - 1);
    const Fixed stepX = fixed(toSource.a);
    const Fixed stepY = fixed(toSource.b);
    // Stepped from the row's first pixel, whichever is wanted first, so that every pixel comes out the same.
    const Point start = toSource.map(Point{area.x + 0.5, y + 0.5}) - Point{0.5, 0.5};
    Fixed across = fixed(start.x) + (x - area.x - 1) * stepX;
    Fixed down = fixed(start.y) + (x - area.x - 1) * stepY;
    for (std::uint32_t& pixel : line) {
        pixel = 0;
        const Fixed column = (across += stepX) >> fractionBits;
        const Fixed row = (down += stepY) >> fractionBits;
        if (static_cast<std::uint64_t>(column) >= lastColumn || static_cast<std::uint64_t>(row) >= lastRow) continue;
        const std::uint32_t* above = pixels + row * stride + column;
        const std::uint32_t* below = above + stride;
        if (((above[0] ^ above[1]) | (above[0] ^ below[0]) | (above[0] ^ below[1])) == 0)
            pixel = above[0];
        else
            pixel =
                mix(mix(above[0], above[1], shareOf(across)), mix(below[0], below[1], shareOf(across)), shareOf(down));
    }
}

Sprite resample(const Bitmap& source, const Matrix& toSource, const PixelRect& area) {
    Sprite sprite(area);
    std::vector<std::uint32_t> line(area.width);
    for (int y = area.y; y < area.bottom(); ++y) {
        resampleRow(source, toSource, area, area.x, y, line);
        sprite.addRow(line);
    }
    return sprite;
}

} // namespace platform
