/*
 * Packs pictures of premultiplied pixels row by row and blends them onto rows of 32-bit pixels.
 * Each row becomes runs: a flat run stores its colour once, a loose run stores every pixel, and
 * long clear stretches leave a gap. Rows are added from the top down, because each one closes the
 * last entry of the row table and opens the next, which also marks where its runs end. Blending
 * walks a row's runs and its stored pixels in step. Vector and scalar paths round alike, so a
 * pixel's result doesn't depend on its place in a span.
 */
#include "platform/graphics/Sprite.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <cwchar>

namespace platform {
namespace {

/// Fewer equal pixels than this are quicker to keep as they are.
constexpr int shortestFlatRun = 8;
// Alpha is the top byte, so comparing a whole pixel with this tests for an alpha of 255 whatever
// the colours are.
constexpr std::uint32_t opaque = 0xFF000000;

using Four [[gnu::vector_size(16)]] = std::uint32_t;
/// The same four pixels as bytes, and two of them with a 16-bit lane for each channel, in which a multiplication
/// takes a single instruction.
using Bytes [[gnu::vector_size(16)]] = std::uint8_t;
using Lanes [[gnu::vector_size(16)]] = std::uint16_t;

/// Multiplies all four channels by `factor` / 255, two at a time, rounded as Cairo rounds it.
template <class Pixels, class Factor>
Pixels scaled(Pixels pixels, Factor factor) {
    // Each product has 16 bits to itself: at most 255 * 255 + 128 = 65153, so nothing carries into
    // the neighbouring channel.
    Pixels even = (pixels & 0x00FF00FF) * factor + 0x00800080;
    Pixels odd = (pixels >> 8 & 0x00FF00FF) * factor + 0x00800080;
    // Adding the high byte back turns a division by 256 into a rounded one by 255: 255 * 128 + 128
    // = 32768, plus 128 is 32896, and shifted right by 8 gives 128.
    even = (even + (even >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF;
    // These two channels belong in the high bytes, where their results already lie, so they are
    // masked without the last shift.
    odd = (odd + (odd >> 8 & 0x00FF00FF)) & 0xFF00FF00;
    return even | odd;
}

Bytes loadBytes(const std::uint32_t* pixels) {
    Bytes bytes;
    // Copied because a span may start at any pixel, not just on a 16-byte boundary.
    std::memcpy(&bytes, pixels, sizeof bytes);
    return bytes;
}

void store(std::uint32_t* pixels, Bytes bytes) {
    std::memcpy(pixels, &bytes, sizeof bytes);
}

Lanes firstTwo(Bytes four) {
    // Indices from 16 up pick zero bytes, which become the high half of each lane.
    const Bytes spread = __builtin_shufflevector(four, Bytes{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
    return std::bit_cast<Lanes>(spread);
}

Lanes lastTwo(Bytes four) {
    const Bytes spread =
        __builtin_shufflevector(four, Bytes{}, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
    return std::bit_cast<Lanes>(spread);
}

Bytes joined(Lanes first, Lanes last) {
    // Keeps the low byte of each lane, so the lanes must already be down to 255 or less.
    return __builtin_shufflevector(std::bit_cast<Bytes>(first), std::bit_cast<Bytes>(last), 0, 2, 4, 6, 8, 10, 12, 14,
                                   16, 18, 20, 22, 24, 26, 28, 30);
}

/// As `scaled`, with a factor for each lane.
Lanes times(Lanes channels, Lanes factors) {
    const Lanes product = channels * factors + 0x80;
    // The sum reaches at most 65153 + 254 = 65407, which still fits a 16-bit lane.
    return (product + (product >> 8)) >> 8;
}

/// Each pixel's alpha in all four of its lanes.
Lanes alphas(Lanes two) {
    return __builtin_shufflevector(two, two, 3, 3, 3, 3, 7, 7, 7, 7);
}

/// Four pixels scaled by one factor.
Bytes timesAll(Bytes four, Lanes factor) {
    return joined(times(firstTwo(four), factor), times(lastTwo(four), factor));
}

/// Four premultiplied pixels laid over four others.
Bytes over(Bytes front, Bytes back) {
    constexpr Lanes full = Lanes{} + 255;
    // The bytes are added without saturation. They can't wrap while no front channel exceeds its
    // alpha, as the back is scaled to at most 255 less that alpha.
    return front + joined(times(firstTwo(back), full - alphas(firstTwo(front))),
                          times(lastTwo(back), full - alphas(lastTwo(front))));
}

void blendFlat(std::uint32_t front, std::span<std::uint32_t> back) {
    // 255 less the front's alpha, the share of the back that still shows.
    const std::uint32_t through = ~front >> 24;
    if (through == 0) {
        fillPixels(back, front);
        return;
    }
    std::size_t i = 0;
    const Bytes fronts = std::bit_cast<Bytes>(Four{} + front);
    const Lanes factor = Lanes{} + static_cast<std::uint16_t>(through);
    for (; i + 4 <= back.size(); i += 4) store(&back[i], fronts + timesAll(loadBytes(&back[i]), factor));
    for (; i < back.size(); ++i) back[i] = front + scaled(back[i], through);
}

/// Where the pixels equal to the one at `from` end.
int endOfEqual(std::span<const std::uint32_t> pixels, int from) {
    // Puts the same pixel in both halves of the 64-bit word, so that four can be compared at once.
    const std::uint64_t two = pixels[from] * 0x100000001ULL;
    const std::array<std::uint64_t, 2> four{two, two};
    int end = from + 1;
    while (end + 4 <= std::ssize(pixels) && std::memcmp(&pixels[end], four.data(), sizeof four) == 0) end += 4;
    while (end < std::ssize(pixels) && pixels[end] == pixels[from]) ++end;
    return end;
}

} // namespace

void fillPixels(std::span<std::uint32_t> pixels, std::uint32_t pixel) {
    // The C library's fill of wide characters, which are a pixel's size here, stores as widely as the processor can:
    // a third quicker over a whole screen than four pixels at a time.
    static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
    std::wmemset(reinterpret_cast<wchar_t*>(pixels.data()), static_cast<wchar_t>(pixel), pixels.size());
}

// Scales each pixel by the mask's alpha alone; the mask's colours play no part. The mask must hold
// at least as many pixels as the span.
void maskPixels(const std::uint32_t* mask, std::span<std::uint32_t> pixels) {
    for (std::size_t i = 0; i < pixels.size(); ++i)
        if (mask[i] < opaque) pixels[i] = scaled(pixels[i], mask[i] >> 24);
}

void blendPixels(const std::uint32_t* front, std::span<std::uint32_t> back, std::uint32_t opacity) {
    const Lanes keep = Lanes{} + static_cast<std::uint16_t>(opacity);
    std::size_t i = 0;
    for (; i + 4 <= back.size(); i += 4) {
        // Clear pixels would leave the back as it is.
        if ((front[i] | front[i + 1] | front[i + 2] | front[i + 3]) == 0) continue;
        Bytes fronts = loadBytes(front + i);
        if (opacity != 255)
            fronts = timesAll(fronts, keep);
        else if ((front[i] & front[i + 1] & front[i + 2] & front[i + 3]) >= opaque) {
            // The four pixels ANDed together keep an alpha of 255 only if each has it, so the back
            // needn't be read.
            store(&back[i], fronts);
            continue;
        }
        store(&back[i], over(fronts, loadBytes(&back[i])));
    }
    for (; i < back.size(); ++i) {
        const std::uint32_t pixel = opacity == 255 ? front[i] : scaled(front[i], opacity);
        back[i] = pixel + scaled(back[i], ~pixel >> 24);
    }
}

Sprite::Sprite(const PixelRect& area) : area_(area) {
    rows_.reserve(area.height + 1);
    // The first row's entry, still open. One entry more than there are rows lets the last row find
    // its end like the others.
    rows_.push_back({0, 0});
}

void Sprite::addRow(std::span<const std::uint32_t> pixels) {
    // Where the pixels not yet stored begin. With 3 differing pixels, 10 clear ones and 2 more,
    // columns 0 to 2 become a loose run, the clear ones are dropped, and a second loose run starts
    // at column 13.
    int loose = 0;
    for (int x = 0; x < std::ssize(pixels);) {
        const int end = endOfEqual(pixels, x);
        if (end - x >= shortestFlatRun) {
            addRun(loose, pixels.subspan(loose, x - loose), false);
            if (pixels[x] != 0) addRun(x, pixels.subspan(x, end - x), true);
            loose = end;
        }
        x = end;
    }
    addRun(loose, pixels.subspan(loose), false);
    // Must come after the row's last run and before the next entry is pushed, since it reads up to
    // the end of the runs and writes to the last entry.
    findSolidStretch();
    rows_.push_back({static_cast<std::uint32_t>(runs_.size()), static_cast<std::uint32_t>(pixels_.size())});
    // Once the last row is in, the table holds height + 1 entries and nothing more will be added,
    // so spare capacity can go.
    if (std::ssize(rows_) <= area_.height) return;
    runs_.shrink_to_fit();
    pixels_.shrink_to_fit();
}

void Sprite::addRun(int first, std::span<const std::uint32_t> pixels, bool flat) {
    if (pixels.empty()) return;
    runs_.push_back({static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(pixels.size()), flat});
    pixels_.insert(pixels_.end(), pixels.begin(), flat ? pixels.begin() + 1 : pixels.end());
}

// Records the row's longest unbroken stretch of opaque pixels, which `hides` relies on. Of equal
// stretches the first is kept.
void Sprite::findSolidStretch() {
    Row& row = rows_.back();
    int from = 0;
    int to = 0;
    const auto extend = [&](int x, int length) {
        // A gap or a pixel that isn't opaque leaves `x` beyond `to`, which starts a new stretch. A
        // flat run over columns 2 to 11 followed by opaque loose pixels at 12 to 14 counts as one,
        // from 2 to 15.
        if (x != to) from = x;
        to = x + length;
        if (to - from > row.solidTo - row.solidFrom)
            row = {row.firstRun, row.firstPixel, std::uint16_t(from), std::uint16_t(to)};
    };
    const std::uint32_t* pixel = pixels_.data() + row.firstPixel;
    for (const Run run : std::span(runs_).subspan(row.firstRun))
        for (int i = 0; i < run.storedPixels(); ++i)
            if (*pixel++ >= opaque) extend(run.first + i, run.flat ? run.length : 1);
}

void recolourPixels(std::span<std::uint32_t> pixels, const ColourTransform& transform) {
    for (std::uint32_t& pixel : pixels) {
        const double alpha = pixel >> 24;
        std::uint32_t result = pixel & opaque;
        for (unsigned i = 0; i < 3; ++i) {
            const unsigned shift = 16 - 8 * i;
            // Channels are premultiplied, so the offset is weighted by alpha too: at alpha 128, a
            // channel of 64 with multiplier 0.5 and offset 0.25 gives 32 + 32 = 64.
            const double value = (pixel >> shift & 0xFF) * transform.multiplier[i] + transform.offset[i] * alpha;
            // Capping at alpha keeps the pixel validly premultiplied, and keeps a clear pixel at
            // zero whatever the offset.
            result |= static_cast<std::uint32_t>(std::clamp(value + 0.5, 0.0, alpha)) << shift;
        }
        pixel = result;
    }
}

void Sprite::recolour(const ColourTransform& transform) {
    // Each flat run's single pixel stands for the whole run. Alpha doesn't change and clear stays
    // clear, so the gaps and solid stretches remain right.
    recolourPixels(pixels_, transform);
}

std::size_t Sprite::bytes() const {
    return rows_.size() * sizeof(Row) + runs_.size() * sizeof(Run) + pixels_.size() * sizeof(std::uint32_t);
}

bool Sprite::hides(const PixelRect& region) const {
    // Beyond its area the sprite covers nothing; this also keeps the row lookup below within the
    // table.
    if (area_.intersected(region) != region) return false;
    return std::ranges::all_of(std::span(rows_).subspan(region.y - area_.y, region.height), [&](const Row& row) {
        // Only the longest stretch is known, so a region under a shorter opaque one is reported as
        // not hidden.
        return area_.x + row.solidFrom <= region.x && area_.x + row.solidTo >= region.right();
    });
}

// Row `y` must lie within the area, but `x` and the span may reach past its sides; pixels there
// are left alone.
void Sprite::blendRow(int x, int y, std::span<std::uint32_t> pixels, std::uint32_t opacity) const {
    const Row* row = &rows_[y - area_.y];
    const int count = static_cast<int>(pixels.size());
    const Run* run = runs_.data() + row->firstRun;
    const Run* const end = runs_.data() + row[1].firstRun;
    const std::uint32_t* source = pixels_.data() + row->firstPixel;
    // A wide row has hundreds of runs, and the region may lie far along it.
    for (const int skipTo = x - area_.x; run != end && static_cast<int>(run->first + run->length) <= skipTo; ++run)
        source += run->storedPixels();
    for (; run != end; ++run) {
        // Relative to the span, and negative if the run begins before it. Column 10 in an area at
        // 100, seen from x = 115, gives -5: a loose run then starts from its sixth pixel.
        const int start = area_.x + run->first - x;
        // Runs are stored from left to right, so the rest lie beyond the span too.
        if (start >= count) return;
        const int from = std::max(start, 0);
        const int to = std::min(start + run->length, count);
        if (from < to && run->flat) blendFlat(scaled(*source, opacity), pixels.subspan(from, to - from));
        if (from < to && !run->flat) blendPixels(source + (from - start), pixels.subspan(from, to - from), opacity);
        // Advances even when nothing was drawn, by one for a flat run, to keep `source` at the
        // next run's pixels.
        source += run->storedPixels();
    }
}

} // namespace platform
