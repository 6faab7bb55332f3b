#include "platform/graphics/SpriteCache.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Hash.h"
#include "platform/graphics/Resample.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// Above this many pixels a turned drawing is quicker to draw afresh than to resample.
constexpr long long largestResampled = 1000 * 1000;
/// A turned drawing is resampled from a bitmap at least this much too large, which keeps its outline crisp.
constexpr double oversampling = 1.25;

std::size_t bytesOf(const Sprite& sprite) {
    constexpr std::size_t bookkeeping = 512;
    return 4 * sprite.area.area() + bookkeeping;
}

Bitmap rasterise(const Drawing& drawing, const Matrix& shape, const ColourTransform& colours, const PixelRect& area) {
    // Cairo replays through a bitmap of its own, so a backdrop drawn in strips needs only half the memory.
    constexpr int stripHeight = 360;
    Bitmap bitmap(area.width, area.height);
    for (int top = 0; top < area.height; top += stripHeight) {
        Canvas canvas(bitmap.surface());
        cairo_rectangle(canvas, 0, top, area.width, stripHeight);
        cairo_clip(canvas);
        const cairo_matrix_t matrix{shape.a, shape.b, shape.c, shape.d, -1.0 * area.x, -1.0 * area.y};
        cairo_set_matrix(canvas, &matrix);
        drawing.paint(canvas);
    }
    if (colours != ColourTransform{}) bitmap.recolour(colours);
    return bitmap;
}

/// The whole bitmap but for a soft rim, if all of that is opaque.
PixelRect solidPart(const Bitmap& bitmap, const PixelRect& area) {
    constexpr int widestRim = 2;
    if (std::min(area.width, area.height) <= 2 * widestRim) return {};
    const auto opaque = [](std::uint32_t pixel) { return pixel >= 0xFF000000; };
    const auto rim = [&](int x, int y, int dx, int dy) {
        int width = 0;
        while (width < widestRim && !opaque(bitmap.row(y + dy * width)[x + dx * width])) ++width;
        return width;
    };
    const int left = rim(0, area.height / 2, 1, 0);
    const int top = rim(area.width / 2, 0, 0, 1);
    const int width = area.width - left - rim(area.width - 1, area.height / 2, -1, 0);
    const int height = area.height - top - rim(area.width / 2, area.height - 1, 0, -1);
    for (int y = top; y < top + height; ++y)
        if (!std::ranges::all_of(bitmap.row(y).subspan(left, width), opaque)) return {};
    return {area.x + left, area.y + top, width, height};
}

bool isUprightAndEven(const Matrix& shape) {
    return shape.b == 0 && shape.c == 0 && std::abs(shape.a) == std::abs(shape.d);
}

double largestScale(const Matrix& shape) {
    return std::max(std::hypot(shape.a, shape.b), std::hypot(shape.c, shape.d));
}

} // namespace

PixelRect covering(const Rect& rect) {
    static constexpr double limit = 1e8;
    constexpr double slack = 1e-6;
    const auto down = [](double value) {
        return static_cast<int>(std::floor(std::clamp(value + slack, -limit, limit)));
    };
    const auto up = [&](double value) { return -down(-value); };
    return {down(rect.x), down(rect.y), up(rect.right()) - down(rect.x), up(rect.bottom()) - down(rect.y)};
}

Matrix snapped(const Matrix& shape, const Rect& bounds) {
    if (isUprightAndEven(shape)) return shape;
    const double reach = std::max({-bounds.x, -bounds.y, bounds.right(), bounds.bottom(), 32.0});
    const double steps = std::exp2(std::ceil(std::log2(reach)));
    const auto snap = [&](double value) { return std::round(value * steps) / steps; };
    return {snap(shape.a), snap(shape.b), snap(shape.c), snap(shape.d)};
}

std::shared_ptr<const Sprite> SpriteCache::get(const Drawing& drawing, const Matrix& shape,
                                               const ColourTransform& colours, const PixelRect& wanted) {
    const PixelRect whole = covering(shape.map(drawing.bounds()));
    // A whole bitmap can slide about without being drawn again, but something vast is cut down to what shows.
    const bool vast = whole.area() > 2 * wanted.area() || std::max(whole.width, whole.height) > 16000;
    return fetch(drawing, shape, colours, vast ? whole.intersected(wanted) : whole);
}

std::shared_ptr<const Sprite> SpriteCache::fetch(const Drawing& drawing, const Matrix& shape,
                                                 const ColourTransform& colours, const PixelRect& area) {
    const auto& [times, plus] = colours;
    const auto identity = Hash::of(drawing.identity(), shape.a, shape.b, shape.c, shape.d, area.x, area.y, area.width,
                                   area.height, times[0], times[1], times[2], plus[0], plus[1], plus[2]);
    if (const auto known = index_.find(identity); known != index_.end()) {
        entries_.splice(entries_.begin(), entries_, known->second);
        return entries_.front();
    }
    Bitmap bitmap = make(drawing, shape, colours, area);
    const PixelRect solid = solidPart(bitmap, area);
    entries_.push_front(std::make_shared<Sprite>(identity, std::move(bitmap), area, solid));
    index_.emplace(identity, entries_.begin());
    bytes_ += bytesOf(*entries_.front());
    return entries_.front();
}

Bitmap SpriteCache::make(const Drawing& drawing, const Matrix& shape, const ColourTransform& colours,
                         const PixelRect& area) {
    // Scales come in steps of the cube root of two, so that a tween is served by a few bitmaps.
    const double scale = std::exp2(std::ceil(3 * std::log2(largestScale(shape) * oversampling)) / 3);
    const Matrix upright = Pose{}.scaled(scale).matrix();
    const PixelRect withClearRim = covering(upright.map(drawing.bounds()).grown(1));
    if (isUprightAndEven(shape) || withClearRim.area() > largestResampled)
        return rasterise(drawing, shape, colours, area);

    const auto source = fetch(drawing, upright, colours, withClearRim);
    Bitmap bitmap(area.width, area.height);
    resample(source->bitmap, bitmap,
             at(-withClearRim.x, -withClearRim.y).matrix() * upright * shape.inverse().value() *
                 at(area.x, area.y).matrix());
    return bitmap;
}

void SpriteCache::trim() {
    for (auto entry = entries_.end(); bytes_ > budget_ && entry != entries_.begin();) {
        if ((--entry)->use_count() > 1) continue;
        bytes_ -= bytesOf(**entry);
        index_.erase((*entry)->identity);
        entry = entries_.erase(entry);
    }
}

} // namespace platform
