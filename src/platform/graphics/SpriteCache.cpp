#include "platform/graphics/SpriteCache.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Hash.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// Above this many pixels a turned drawing is quicker to draw afresh than to resample.
constexpr long long largestResampled = 400 * 400;
/// A turned drawing is resampled from a bitmap at least this much too large, which keeps its outline crisp.
constexpr double oversampling = 1.25;

std::size_t bytesOf(const Sprite& sprite) {
    constexpr std::size_t bookkeeping = 512;
    return 4 * sprite.area.area() + bookkeeping;
}

void transform(Canvas& canvas, const Matrix& shape, const PixelRect& area) {
    const cairo_matrix_t matrix{shape.a, shape.b, shape.c, shape.d, -1.0 * area.x, -1.0 * area.y};
    cairo_set_matrix(canvas, &matrix);
}

Bitmap rasterise(const Drawing& drawing, const Matrix& shape, const ColourTransform& colours, const PixelRect& area) {
    Bitmap bitmap(area.width, area.height);
    Canvas canvas(bitmap.surface());
    transform(canvas, shape, area);
    drawing.paint(canvas);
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

std::shared_ptr<const Sprite> SpriteCache::get(const Drawing& drawing, const Matrix& shape,
                                               const ColourTransform& colours, const PixelRect& wanted) {
    const PixelRect whole = covering(shape.map(drawing.bounds()));
    const PixelRect seen = whole.intersected(wanted);
    if (seen.empty()) return nullptr;
    // A whole bitmap can slide about without being drawn again, but something vast is cut down to what shows.
    const bool vast = whole.area() > 2 * wanted.area() || std::max(whole.width, whole.height) > 16000;
    const PixelRect area = vast ? seen : whole;

    const auto& [times, plus] = colours;
    const auto identity = Hash::of(drawing.identity(), shape.a, shape.b, shape.c, shape.d, area.x, area.y, area.width,
                                   area.height, times[0], times[1], times[2], plus[0], plus[1], plus[2]);
    if (const auto known = index_.find(identity); known != index_.end()) {
        entries_.splice(entries_.begin(), entries_, known->second);
        return entries_.front();
    }

    const bool afresh =
        isUprightAndEven(shape) ||
        covering(Pose{}.scaled(largestScale(shape)).matrix().map(drawing.bounds())).area() > largestResampled;
    Bitmap bitmap = afresh ? rasterise(drawing, shape, colours, area) : resample(drawing, shape, colours, area);
    const PixelRect solid = solidPart(bitmap, area);
    entries_.push_front(std::make_shared<Sprite>(identity, std::move(bitmap), area, solid));
    index_.emplace(identity, entries_.begin());
    bytes_ += bytesOf(*entries_.front());
    return entries_.front();
}

Bitmap SpriteCache::resample(const Drawing& drawing, const Matrix& shape, const ColourTransform& colours,
                             const PixelRect& area) {
    // Scales come in steps of the cube root of two, so that a tween is served by a few bitmaps.
    const double scale = std::exp2(std::ceil(3 * std::log2(largestScale(shape) * oversampling)) / 3);
    const Matrix upright = Pose{}.scaled(scale).matrix();
    const auto source = get(drawing, upright, colours, covering(upright.map(drawing.bounds())));

    Bitmap bitmap(area.width, area.height);
    if (!source) return bitmap;
    Canvas canvas(bitmap.surface());
    transform(canvas, shape * Pose{}.scaled(1 / scale).matrix(), area);
    cairo_set_source_surface(canvas, source->bitmap.surface(), source->area.x, source->area.y);
    cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
    cairo_paint(canvas);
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
