#include "platform/graphics/Renderer.h"

#include "platform/graphics/Canvas.h"

#include "platform/base/Trace.h"
#include "platform/graphics/Hash.h"
#include "platform/stage/Clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace platform {

/// One sprite at its place on the screen. It is made only if it has to be painted.
struct Renderer::Item {
    SpriteRecipe recipe;
    /// Of the drawing's origin.
    int x, y;
    /// The part of the screen that it may touch.
    PixelRect box;
    double alpha;
    /// The innermost mask, which has the next one out as its own.
    std::shared_ptr<const Item> mask;
    /// Equal for items that put the same pixels in the same place.
    std::uint64_t identity;
    /// Whether it is drawn afresh at each new angle rather than kept.
    bool tumbles = false;
    /// What a clip drawn whole is drawn from.
    std::shared_ptr<const Drawing> figure = {};
};

struct Renderer::Inherited {
    Matrix matrix;
    PixelRect clip;
    double alpha = 1;
    ColourTransform colours;
    std::shared_ptr<const Item> mask;
    /// Inside a clip drawn whole, which draws its parts as they would stand upright.
    bool inFigure = false;
    bool tumbles = false;
};

namespace {

constexpr int screensCached = 3;
constexpr long long leastCached = 16 << 20;

/// Adds to `pieces` the parts of `rect` that lie outside `other`.
void addOutside(const PixelRect& rect, const PixelRect& other, std::vector<PixelRect>& pieces) {
    const PixelRect common = rect.intersected(other);
    if (common.empty()) {
        pieces.push_back(rect);
        return;
    }
    for (const PixelRect& piece : {PixelRect{rect.x, rect.y, rect.width, common.y - rect.y},
                                   PixelRect{rect.x, common.bottom(), rect.width, rect.bottom() - common.bottom()},
                                   PixelRect{rect.x, common.y, common.x - rect.x, common.height},
                                   PixelRect{common.right(), common.y, rect.right() - common.right(), common.height}})
        if (!piece.empty()) pieces.push_back(piece);
}

/// Adds a rectangle, merging it with any other where that wastes little, and keeping the rectangles apart so that no
/// pixel is painted or sent twice.
void addDamage(std::vector<PixelRect>& damage, PixelRect rect) {
    // Most of what changes lies within the box of a figure that has already changed: a limb within a body.
    if (std::ranges::any_of(damage, [&](const PixelRect& other) { return other.intersected(rect) == rect; })) return;
    constexpr long long affordableWaste = 64 * 64;
    const auto worthMerging = [&](const PixelRect& other) {
        return rect.united(other).area() <= rect.area() + other.area() + affordableWaste;
    };
    for (auto other = std::ranges::find_if(damage, worthMerging); other != damage.end();
         other = std::ranges::find_if(damage, worthMerging)) {
        rect = rect.united(*other);
        damage.erase(other);
    }
    std::vector<PixelRect> pieces{rect};
    std::vector<PixelRect> outside;
    for (const PixelRect& other : damage) {
        if (rect.intersected(other).empty()) continue;
        outside.clear();
        for (const PixelRect& piece : pieces) addOutside(piece, other, outside);
        std::swap(pieces, outside);
    }
    damage.insert(damage.end(), pieces.begin(), pieces.end());
}

bool isTurned(const Matrix& matrix) {
    return matrix.b != 0 || matrix.c != 0;
}

/// The same map turned back about the drawing's origin by whole steps of `alike` degrees, by which the drawing looks
/// the same, so that its angle lies from 0 up to `alike`. Stretched unevenly, it still draws the same picture, but
/// seldom comes back to one already drawn.
Matrix leastAlike(const Matrix& matrix, double alike) {
    const double angle = std::atan2(matrix.b, matrix.a) * 180 / std::numbers::pi;
    const double steps = std::floor(angle / alike);
    if (steps == 0) return matrix;
    // A mirrored map turns the other way.
    const bool mirrored = matrix.a * matrix.d - matrix.b * matrix.c < 0;
    return matrix * Pose{}.turned((mirrored ? steps : -steps) * alike).matrix();
}

bool isDrawable(const Matrix& matrix) {
    constexpr double far = 1e7;
    return std::abs(matrix.a * matrix.d - matrix.b * matrix.c) > 1e-6 && std::abs(matrix.tx) < far &&
           std::abs(matrix.ty) < far;
}

/// How many rows ahead of the first layer of a region its lines of the screen's memory are asked for. That layer is
/// the first to write them since the window's server read them, and it cost most in waiting for each line to come in.
constexpr int rowsAhead = 4;

/// Asks for the lines under a stretch of pixels to be brought into the cache, to be written.
void fetchForWriting(std::span<const std::uint32_t> pixels) {
    const auto fetch = [](const void* at) {
#if defined(__x86_64__) || defined(__i386__)
        // Spelt out, as a compiler building for every processor makes no prefetch for writing. Older processors take
        // it for no operation.
        asm volatile("prefetchw %0" ::"m"(*static_cast<const char*>(at)));
#else
        __builtin_prefetch(at, 1);
#endif
    };
    if (pixels.empty()) return;
    const auto* const bytes = reinterpret_cast<const char*>(pixels.data());
    constexpr std::size_t line = 64;
    for (std::size_t offset = 0; offset < pixels.size_bytes(); offset += line) fetch(bytes + offset);
    // The last pixel's line, where the stretch does not start at a line's start.
    fetch(bytes + pixels.size_bytes() - 1);
}

/// While row y of the region is laid, asks for the row `rowsAhead` below it.
void fetchAhead(Bitmap& target, const PixelRect& region, int y) {
    if (y + rowsAhead < region.bottom()) fetchForWriting(target.row(y + rowsAhead).subspan(region.x, region.width));
}

} // namespace

/// A clip's parts laid flat in one picture, in the clip's own space: as the parts stand at `scale`, upright.
class Renderer::Figure final : public Drawing {
public:
    Figure(Renderer& renderer, std::vector<Item> parts, double scale, const PixelRect& area, std::uint64_t identity)
        : renderer_(renderer), parts_(std::move(parts)), scale_(scale), area_(area), identity_(identity) {}

    std::uint64_t identity() const override { return identity_; }
    Rect bounds() const override {
        return {area_.x / scale_, area_.y / scale_, area_.width / scale_, area_.height / scale_};
    }
    bool contains(Point point) const override { return bounds().contains(point); }

    void paint(Canvas& canvas) const override {
        Bitmap flat(area_.width, area_.height);
        for (const Item& part : parts_) renderer_.paintItem(part, flat, part.box);
        // Cairo must be told of pixels that it did not draw, or it takes the bitmap for still clear.
        cairo_surface_mark_dirty(flat.surface());
        cairo_t* context = canvas;
        cairo_save(context);
        cairo_scale(context, 1 / scale_, 1 / scale_);
        cairo_set_source_surface(context, flat.surface(), area_.x, area_.y);
        // The sprite cache paints it at its own scale, where it is copied pixel for pixel.
        cairo_matrix_t matrix;
        cairo_get_matrix(context, &matrix);
        if (std::abs(matrix.xx - 1) < 1e-9 && std::abs(matrix.yy - 1) < 1e-9 && matrix.xy == 0 && matrix.yx == 0)
            cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_NEAREST);
        cairo_paint(context);
        cairo_restore(context);
    }

private:
    Renderer& renderer_;
    /// Placed with the area's corner as their origin.
    std::vector<Item> parts_;
    double scale_;
    PixelRect area_;
    std::uint64_t identity_;
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::setBackground(Colour colour) {
    background_ = colour;
    invalidate();
}

Bitmap Renderer::snapshot(const Node& root, int width, int height) {
    Bitmap bitmap(width, height);
    invalidate();
    draw(root, bitmap);
    invalidate();
    return bitmap;
}

std::vector<PixelRect> Renderer::draw(const Node& root, Bitmap& target) {
    const Viewport viewport(target.width(), target.height());
    return draw(root, target, viewport.toScreen, covering(viewport.toScreen.map(viewport.visible)));
}

std::vector<PixelRect> Renderer::draw(const Node& root, Bitmap& target, const Matrix& view, const PixelRect& visible) {
    const PixelRect screen{0, 0, target.width(), target.height()};
    const bool fresh = std::exchange(screen_, screen) != screen;
    const std::vector<Item> before = std::exchange(items_, {});
    items_.reserve(before.size());
    collect(root, {view, visible.intersected(screen)}, items_);

    std::vector<PixelRect> damage = fresh ? std::vector{screen} : damageSince(before);
    if (damage.empty()) return damage;
    for (const PixelRect& region : damage) paint(target, region);
    sprites_.trim(std::max(4 * screen.area() * screensCached, leastCached));
    return damage;
}

void Renderer::collect(const Node& node, const Inherited& from, std::vector<Item>& items) {
    if (!node.visible() || node.alpha() <= 0) return;
    Inherited state{from.matrix * node.pose().matrix(),    from.clip, from.alpha * std::min(node.alpha(), 1.0),
                    from.colours * node.colourTransform(), from.mask, from.inFigure,
                    from.tumbles || node.tumbles()};
    if (node.alikeEvery() > 0) {
        state.matrix = leastAlike(state.matrix, node.alikeEvery());
        state.tumbles = false;
    }
    const Clip* clip = node.asClip();
    if (!clip) {
        guarded([&] {
            const Drawing* drawing = node.drawing();
            if (!drawing || drawing->blank()) return;
            if (auto item = place(*drawing, state)) items.push_back(std::move(*item));
        });
        return;
    }
    // A faded figure is drawn part by part, as each part fades on its own and shows what lies under it.
    if (clip->drawnWhole() && !state.inFigure && state.alpha >= 1 && isTurned(state.matrix) &&
        collectWhole(*clip, state, items))
        return;
    if (const Node* mask = clip->mask()) {
        std::optional<Item> item;
        guarded([&] {
            if (const Drawing* drawing = mask->drawing())
                item = place(*drawing,
                             {state.matrix * mask->pose().matrix(), state.clip, 1, {}, state.mask, state.inFigure});
        });
        if (!item) return;
        state.clip = item->box;
        const Matrix& shape = item->recipe.shape;
        const bool isItsBox = mask->drawing()->rectangular() && shape.b == 0 && shape.c == 0;
        if (!isItsBox) state.mask = std::make_shared<Item>(std::move(*item));
    }
    for (const auto& child : clip->children())
        if (child.get() != clip->mask()) collect(*child, state, items);
}

/// Lays out the clip's parts upright, as one figure to be turned: false if it cannot be drawn so.
bool Renderer::collectWhole(const Clip& clip, const Inherited& state, std::vector<Item>& items) {
    // Far more room than a figure that can be drawn whole may take.
    constexpr PixelRect everywhere{-(1 << 20), -(1 << 20), 1 << 21, 1 << 21};
    if (clip.mask() || !isDrawable(state.matrix)) return false;
    const double scale = uprightScale(state.matrix);
    const Inherited upright{Pose{}.scaled(scale).matrix(), everywhere, 1, state.colours, nullptr, true, false};
    std::vector<Item> parts;
    for (const auto& child : clip.children()) collect(*child, upright, parts);
    if (parts.empty()) return true;
    if (std::ranges::any_of(parts, [](const Item& part) { return part.mask != nullptr; })) return false;

    PixelRect area = parts.front().box;
    std::uint64_t identity = Hash::of(scale);
    for (const Item& part : parts) {
        area = area.united(part.box);
        identity = Hash::of(identity, part.identity);
    }
    if (tooLargeToTurn(static_cast<long long>(area.width + 2) * (area.height + 2))) return false;
    for (Item& part : parts) {
        part.x -= area.x;
        part.y -= area.y;
        part.box = part.box.moved(-area.x, -area.y);
    }
    auto figure = std::make_shared<Figure>(*this, std::move(parts), scale, area, identity);
    guarded([&] {
        if (auto item = place(*figure, {state.matrix, state.clip, state.alpha, {}, state.mask, false, state.tumbles})) {
            item->figure = std::move(figure);
            items.push_back(std::move(*item));
        }
    });
    return true;
}

std::optional<Renderer::Item> Renderer::place(const Drawing& drawing, const Inherited& state) const {
    if (!isDrawable(state.matrix)) return std::nullopt;
    const int x = static_cast<int>(std::lround(state.matrix.tx));
    const int y = static_cast<int>(std::lround(state.matrix.ty));
    // Inside a figure, the screen's edges mean nothing.
    const PixelRect wanted = state.inFigure ? PixelRect{-2048, -2048, 4096, 4096}.moved(-x, -y) : screen_.moved(-x, -y);
    const SpriteRecipe recipe(drawing, state.matrix, state.colours, wanted);
    const PixelRect box = recipe.area.moved(x, y).intersected(state.clip);
    if (box.empty()) return std::nullopt;
    const auto identity = Hash::of(recipe.identity, x, y, box.x, box.y, box.width, box.height, state.alpha,
                                   state.mask ? state.mask->identity : 0);
    return Item{recipe, x, y, box, state.alpha, state.mask, identity, state.tumbles};
}

std::vector<PixelRect> Renderer::damageSince(const std::vector<Item>& before) {
    // Where each item stood before, found by its identity: made only once something is out of order.
    std::vector<std::pair<std::uint64_t, std::size_t>> formerPlaces;
    // An item that stands more than once is matched with its first copy at or after `from`, so that each copy keeps
    // its own place.
    const auto formerPlace = [&](std::uint64_t identity, std::size_t from) -> std::optional<std::size_t> {
        if (formerPlaces.empty()) {
            formerPlaces.reserve(before.size());
            for (std::size_t i = 0; i < before.size(); ++i) formerPlaces.emplace_back(before[i].identity, i);
            std::ranges::sort(formerPlaces);
        }
        const auto found = std::ranges::lower_bound(formerPlaces, std::pair{identity, from});
        if (found == formerPlaces.end() || found->first != identity) return std::nullopt;
        return found->second;
    };

    // An item is undisturbed if it was there before and is still in order with the other undisturbed ones.
    constexpr std::size_t none = -1;
    std::vector<std::size_t> formerOf(items_.size(), none);
    std::vector<std::size_t> laterOf(before.size(), none);
    std::size_t next = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        std::size_t match = next;
        if (next >= before.size() || before[next].identity != items_[i].identity) {
            const auto former = formerPlace(items_[i].identity, next);
            if (!former) continue;
            match = *former;
        }
        formerOf[i] = match;
        laterOf[match] = i;
        next = match + 1;
    }

    // A change wholly under an undisturbed opaque item, in both frames, shows in neither. Only an item neither masked
    // nor faded can be opaque; in the order of both frames at once, so that those above a change are found by halves.
    std::vector<std::size_t> covers;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (formerOf[i] != none && !items_[i].mask && items_[i].alpha >= 1) covers.push_back(i);
    const auto hidden = [&](const PixelRect& box, const auto& isBelow) {
        return std::any_of(std::ranges::partition_point(covers, isBelow), covers.end(), [&](std::size_t cover) {
            const PixelRect& over = items_[cover].box;
            return over.x <= box.x && over.y <= box.y && over.right() >= box.right() && over.bottom() >= box.bottom() &&
                   hides(items_[cover], box);
        });
    };
    std::vector<PixelRect> damage;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (formerOf[i] == none && !hidden(items_[i].box, [&](std::size_t cover) { return cover <= i; }))
            addDamage(damage, items_[i].box);
    for (std::size_t j = 0; j < before.size(); ++j)
        if (laterOf[j] == none && !hidden(before[j].box, [&](std::size_t cover) { return formerOf[cover] <= j; }))
            addDamage(damage, before[j].box);
    return damage;
}

void Renderer::paint(Bitmap& target, const PixelRect& region) {
    // Nothing behind a backdrop is drawn.
    const auto backdrop =
        std::find_if(items_.rbegin(), items_.rend(), [&](const Item& item) { return hides(item, region); });
    for (int y = region.y; y < std::min(region.y + rowsAhead, region.bottom()); ++y)
        fetchForWriting(target.row(y).subspan(region.x, region.width));
    if (backdrop == items_.rend())
        for (int y = region.y; y < region.bottom(); ++y) {
            fetchAhead(target, region, y);
            fillPixels(target.row(y).subspan(region.x, region.width), 0xFF000000 | background_);
        }
    const auto first = backdrop == items_.rend() ? items_.begin() : std::prev(backdrop.base());
    // A backdrop covers the region, so it lays the first layer.
    bool bottom = backdrop != items_.rend();
    for (const Item& item : std::span(first, items_.end()))
        if (const PixelRect part = item.box.intersected(region); !part.empty())
            paintItem(item, target, part, std::exchange(bottom, false));
}

bool Renderer::hides(const Item& item, const PixelRect& region) {
    if (item.mask || item.alpha < 1 || item.box.intersected(region) != region) return false;
    const auto pixels = sprites_.lookUp(item.recipe, !item.tumbles);
    const Sprite* const* sprite = std::get_if<const Sprite*>(&pixels);
    return sprite && (*sprite)->hides(region.moved(-item.x, -item.y));
}

void Renderer::paintItem(const Item& item, Bitmap& target, const PixelRect& region, bool first) {
    const auto pixels = sprites_.lookUp(item.recipe, !item.tumbles);
    const auto opacity = static_cast<std::uint32_t>(std::lround(255 * item.alpha));
    std::vector<std::uint32_t> front;
    std::vector<std::uint32_t> masked;
    std::vector<std::uint32_t> cover;
    // Lays row y of the item over `back`, which starts at the region's left edge.
    const auto lay = [&](int y, std::span<std::uint32_t> back) {
        if (const Sprite* const* sprite = std::get_if<const Sprite*>(&pixels))
            return (*sprite)->blendRow(region.x - item.x, y - item.y, back, opacity);
        front.resize(region.width);
        std::get<TurnedDrawing>(pixels).row(region.x - item.x, y - item.y, front);
        blendPixels(front.data(), back, opacity);
    };
    for (int y = region.y; y < region.bottom(); ++y) {
        if (first) fetchAhead(target, region, y);
        const auto row = target.row(y).subspan(region.x, region.width);
        if (!item.mask) {
            lay(y, row);
            continue;
        }
        masked.assign(region.width, 0);
        lay(y, masked);
        for (const Item* mask = item.mask.get(); mask; mask = mask->mask.get()) {
            cover.assign(region.width, 0);
            sprites_.get(mask->recipe).blendRow(region.x - mask->x, y - mask->y, cover);
            maskPixels(cover.data(), masked);
        }
        blendPixels(masked.data(), row);
    }
}

} // namespace platform
