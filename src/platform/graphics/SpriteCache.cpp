#include "platform/graphics/SpriteCache.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Hash.h"
#include "platform/graphics/Resample.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// Above this many pixels a turned drawing is drawn afresh, for its upright bitmap would crowd the cache.
constexpr long long largestResampled = 800 * 800;
/// A turned drawing is resampled from a bitmap at least this much too large, which keeps its outline crisp.
constexpr double oversampling = 1.2;
constexpr int largestSide = 16000;

Bitmap paint(const Drawing& drawing, const Matrix& shape, const PixelRect& area) {
    Bitmap bitmap(area.width, area.height);
    Canvas canvas(bitmap.surface());
    const cairo_matrix_t matrix{shape.a, shape.b, shape.c, shape.d, -1.0 * area.x, -1.0 * area.y};
    cairo_set_matrix(canvas, &matrix);
    drawing.paint(canvas);
    return bitmap;
}

/// In strips, so that not even a backdrop is ever held as a whole bitmap.
Sprite rasterise(const SpriteRecipe& recipe) {
    constexpr int pixelsInAStrip = 400'000;
    const PixelRect& area = recipe.area;
    const int stripHeight = pixelsInAStrip / area.width;
    Sprite sprite(area);
    for (int top = area.y; top < area.bottom(); top += stripHeight) {
        const Bitmap strip =
            paint(*recipe.drawing, recipe.shape, area.intersected({area.x, top, area.width, stripHeight}));
        for (int y = 0; y < strip.height(); ++y) sprite.addRow(strip.row(y));
    }
    return sprite;
}

bool isUprightAndEven(const Matrix& shape) {
    return shape.b == 0 && shape.c == 0 && std::abs(shape.a) == std::abs(shape.d);
}

/// Rounds a turn or a stretch so that the drawing moves by a pixel or two at most. A figure that only breathes then
/// shows the same few sprites over and over.
Matrix snapped(const Matrix& matrix, const Rect& bounds) {
    if (isUprightAndEven(matrix)) return {matrix.a, 0, 0, matrix.d};
    const double reach = std::max({-bounds.x, -bounds.y, bounds.right(), bounds.bottom(), 32.0});
    const double steps = std::exp2(std::ceil(std::log2(reach)) - 1);
    const auto snap = [&](double value) { return std::round(value * steps) / steps; };
    return {snap(matrix.a), snap(matrix.b), snap(matrix.c), snap(matrix.d)};
}

} // namespace

double uprightScale(const Matrix& shape) {
    const double needed = oversampling * std::max(std::hypot(shape.a, shape.b), std::hypot(shape.c, shape.d));
    return std::exp2(std::ceil(3 * std::log2(needed)) / 3);
}

bool tooLargeToTurn(long long pixels) {
    return pixels > largestResampled;
}

PixelRect covering(const Rect& rect) {
    static constexpr double limit = 1e8;
    constexpr double slack = 1e-6;
    const auto down = [](double value) {
        return static_cast<int>(std::floor(std::clamp(value + slack, -limit, limit)));
    };
    const auto up = [&](double value) { return -down(-value); };
    return {down(rect.x), down(rect.y), up(rect.right()) - down(rect.x), up(rect.bottom()) - down(rect.y)};
}

SpriteRecipe::SpriteRecipe(const Drawing& source, const Matrix& matrix, const ColourTransform& transform,
                           const PixelRect& wanted)
    : drawing(&source), shape(snapped(matrix, source.bounds())), colours(transform),
      area(covering(shape.map(source.bounds()))) {
    // A whole sprite can slide about without being drawn again, but something vast is cut down to what shows.
    if (area.area() > 2 * wanted.area() || std::max(area.width, area.height) > largestSide)
        area = area.intersected(wanted);
    if (!shape.inverse()) area = {};
    const auto& [times, plus] = colours;
    identity = Hash::of(source.identity(), shape.a, shape.b, shape.c, shape.d, area.x, area.y, area.width, area.height,
                        times[0], times[1], times[2], plus[0], plus[1], plus[2]);
}

const Sprite& SpriteCache::get(const SpriteRecipe& recipe) {
    if (const Entry* known = find(recipe.identity)) return std::get<Sprite>(known->pixels);
    Sprite sprite = make(recipe);
    if (recipe.colours != ColourTransform{}) sprite.recolour(recipe.colours);
    const std::size_t bytes = sprite.bytes();
    return std::get<Sprite>(keep({recipe.identity, std::move(sprite), bytes}).pixels);
}

void TurnedDrawing::row(int x, int y, std::span<std::uint32_t> line) const {
    resampleRow(*upright, toUpright, recipe->area, x, y, line);
    if (recipe->colours != ColourTransform{}) recolourPixels(line, recipe->colours);
}

std::variant<const Sprite*, TurnedDrawing> SpriteCache::lookUp(const SpriteRecipe& recipe, bool keep) {
    if (const Entry* known = find(recipe.identity)) return &std::get<Sprite>(known->pixels);
    if (!keep)
        if (const auto drawing = turned(recipe)) return *drawing;
    return &get(recipe);
}

Sprite SpriteCache::make(const SpriteRecipe& recipe) {
    if (const auto drawing = turned(recipe)) return resample(*drawing->upright, drawing->toUpright, recipe.area);
    return rasterise(recipe);
}

std::optional<TurnedDrawing> SpriteCache::turned(const SpriteRecipe& recipe) {
    const Matrix& shape = recipe.shape;
    if (isUprightAndEven(shape)) return std::nullopt;
    const Matrix upright = Pose{}.scaled(uprightScale(shape)).matrix();
    const PixelRect withClearRim = covering(upright.map(recipe.drawing->bounds()).grown(1));
    if (tooLargeToTurn(withClearRim.area())) return std::nullopt;

    const auto identity = Hash::of(recipe.drawing->identity(), upright.a);
    const Entry* source = find(identity);
    if (!source)
        source = &keep({identity, paint(*recipe.drawing, upright, withClearRim),
                        4 * static_cast<std::size_t>(withClearRim.area())});
    const Matrix toSource = at(-withClearRim.x, -withClearRim.y).matrix() * upright * shape.inverse().value();
    return TurnedDrawing{&std::get<Bitmap>(source->pixels), toSource, &recipe};
}

SpriteCache::Entry* SpriteCache::find(std::uint64_t identity) {
    const auto known = index_.find(identity);
    if (known == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, known->second);
    entries_.front().frame = frame_;
    return &entries_.front();
}

SpriteCache::Entry& SpriteCache::keep(Entry entry) {
    constexpr std::size_t bookkeeping = 320;
    bytes_ += entry.bytes += bookkeeping;
    entry.frame = frame_;
    entries_.push_front(std::move(entry));
    index_.emplace(entries_.front().identity, entries_.begin());
    // What this frame has asked for stands at the front, and is never dropped before the frame ends.
    while (bytes_ > budget_ && entries_.back().frame < frame_) dropOldest();
    return entries_.front();
}

void SpriteCache::dropOldest() {
    bytes_ -= entries_.back().bytes;
    index_.erase(entries_.back().identity);
    entries_.pop_back();
}

void SpriteCache::trim(std::size_t budget) {
    while (bytes_ > budget) dropOldest();
    budget_ = budget;
    ++frame_;
}

} // namespace platform
