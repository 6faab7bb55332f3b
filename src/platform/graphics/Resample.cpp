#include "platform/graphics/Resample.h"

#include <cmath>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform {
namespace {

/// Source coordinates are stepped as whole numbers with this many bits of fraction.
constexpr int fractionBits = 24;
using Fixed = std::int64_t;

Fixed fixed(double value) {
    return std::llround(std::ldexp(value, fractionBits));
}

/// `share` of 256 of the way from one pixel to another, two channels at a time.
[[maybe_unused]] std::uint32_t mix(std::uint32_t from, std::uint32_t to, std::uint32_t share) {
    constexpr std::uint32_t pair = 0x00FF00FF;
    const std::uint32_t even = (from & pair) * (256 - share) + (to & pair) * share;
    const std::uint32_t odd = (from >> 8 & pair) * (256 - share) + (to >> 8 & pair) * share;
    return (even >> 8 & pair) | (odd & ~pair);
}

std::uint32_t shareOf(Fixed coordinate) {
    return coordinate >> (fractionBits - 8) & 0xFF;
}

/// Two pixels of a row and the two under them, mixed across and then down as `mix` mixes them.
std::uint32_t mixFour(const std::uint32_t* above, const std::uint32_t* below, std::uint32_t across,
                      std::uint32_t down) {
#ifdef __SSE2__
    // A channel in each 16-bit lane, where its product with a share of 256 still fits: both rows at once.
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(above)), zero);
    const __m128i bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(below)), zero);
    const auto left = static_cast<short>(256 - across);
    const auto right = static_cast<short>(across);
    const __m128i acrossShares = _mm_set_epi16(right, right, right, right, left, left, left, left);
    const __m128i weighedTop = _mm_mullo_epi16(top, acrossShares);
    const __m128i weighedBottom = _mm_mullo_epi16(bottom, acrossShares);
    const __m128i rows = _mm_srli_epi16(
        _mm_add_epi16(_mm_unpacklo_epi64(weighedTop, weighedBottom), _mm_unpackhi_epi64(weighedTop, weighedBottom)), 8);
    const auto up = static_cast<short>(256 - down);
    const auto under = static_cast<short>(down);
    const __m128i weighed = _mm_mullo_epi16(rows, _mm_set_epi16(under, under, under, under, up, up, up, up));
    const __m128i mixed = _mm_srli_epi16(_mm_add_epi16(weighed, _mm_unpackhi_epi64(weighed, weighed)), 8);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, mixed)));
#else
    return mix(mix(above[0], above[1], across), mix(below[0], below[1], across), down);
#endif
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
        std::uint64_t upper;
        std::uint64_t lower;
        std::memcpy(&upper, above, sizeof upper);
        std::memcpy(&lower, below, sizeof lower);
        // Four equal neighbours, as in the clear around a picture and inside its flat colours, need no mixing.
        if (upper == lower && (upper >> 32) == (upper & 0xFFFFFFFF))
            pixel = above[0];
        else
            pixel = mixFour(above, below, shareOf(across), shareOf(down));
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
