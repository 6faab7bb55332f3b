#include "platform/graphics/Renderer.h"

#include "platform/base/Trace.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Hash.h"
#include "platform/stage/Clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

/// One sprite at its place on the screen.
struct Renderer::Item {
    std::shared_ptr<const Sprite> sprite;
    int x, y;
    /// The part of the screen that it may touch.
    PixelRect box;
    double alpha;
    /// The innermost mask, which has the next one out as its own.
    std::shared_ptr<const Item> mask;
    /// Equal for items that put the same pixels in the same place.
    std::uint64_t identity;

    bool hides(const PixelRect& region) const;
    void paint(Bitmap& target, Canvas& canvas, const PixelRect& region) const;
};

struct Renderer::Inherited {
    Matrix matrix;
    PixelRect clip;
    double alpha = 1;
    ColourTransform colours;
    std::shared_ptr<const Item> mask;
};

namespace {

constexpr int screensCached = 4;
constexpr long long leastCached = 16 << 20;

/// Adds a rectangle, merging it with any other where that wastes little.
void addDamage(std::vector<PixelRect>& damage, PixelRect rect) {
    constexpr long long affordableWaste = 64 * 64;
    const auto worthMerging = [&](const PixelRect& other) {
        return rect.united(other).area() <= rect.area() + other.area() + affordableWaste;
    };
    for (auto other = std::ranges::find_if(damage, worthMerging); other != damage.end();
         other = std::ranges::find_if(damage, worthMerging)) {
        rect = rect.united(*other);
        damage.erase(other);
    }
    damage.push_back(rect);
}

void clipTo(Canvas& canvas, const PixelRect& rect) {
    cairo_reset_clip(canvas);
    cairo_rectangle(canvas, rect.x, rect.y, rect.width, rect.height);
    cairo_clip(canvas);
}

bool isDrawable(const Matrix& matrix) {
    constexpr double far = 1e7;
    return std::abs(matrix.a * matrix.d - matrix.b * matrix.c) > 1e-6 && std::abs(matrix.tx) < far &&
           std::abs(matrix.ty) < far;
}

} // namespace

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
    Canvas canvas(target.surface());
    for (const PixelRect& region : damage) paint(target, canvas, region);
    cairo_surface_flush(target.surface());

    sprites_.setBudget(std::max(4 * screen.area() * screensCached, leastCached));
    sprites_.trim();
    return damage;
}

void Renderer::collect(const Node& node, const Inherited& from, std::vector<Item>& items) {
    if (!node.visible() || node.alpha() <= 0) return;
    Inherited state{from.matrix * node.pose().matrix(), from.clip, from.alpha * std::min(node.alpha(), 1.0),
                    from.colours * node.colourTransform(), from.mask};
    const Clip* clip = node.asClip();
    if (!clip) {
        guarded([&] {
            if (node.drawing()->blank()) return;
            if (auto item = place(node, state)) items.push_back(std::move(*item));
        });
        return;
    }
    if (const Node* mask = clip->mask()) {
        std::optional<Item> item;
        guarded([&] { item = place(*mask, {state.matrix * mask->pose().matrix(), state.clip, 1, {}, state.mask}); });
        if (!item) return;
        state.clip = item->box;
        if (item->sprite) state.mask = std::make_shared<Item>(std::move(*item));
    }
    for (const auto& child : clip->children())
        if (child.get() != clip->mask()) collect(*child, state, items);
}

std::optional<Renderer::Item> Renderer::place(const Node& leaf, const Inherited& state) {
    const Drawing* drawing = leaf.drawing();
    const Matrix& matrix = state.matrix;
    if (!drawing || !isDrawable(matrix)) return std::nullopt;
    const Matrix shape = snapped({matrix.a, matrix.b, matrix.c, matrix.d}, drawing->bounds());
    if (!isDrawable(shape)) return std::nullopt;
    const int x = static_cast<int>(std::lround(matrix.tx));
    const int y = static_cast<int>(std::lround(matrix.ty));
    const PixelRect area = covering(shape.map(drawing->bounds()));
    const PixelRect box = PixelRect{x + area.x, y + area.y, area.width, area.height}.intersected(state.clip);
    if (box.empty()) return std::nullopt;

    const bool isMask = leaf.parent() && leaf.parent()->mask() == &leaf;
    if (isMask && drawing->rectangular() && shape.b == 0 && shape.c == 0) return Item{.box = box};

    auto sprite = sprites_.get(*drawing, shape, state.colours, {-x, -y, screen_.width, screen_.height});
    const auto identity = Hash::of(sprite->identity, x, y, box.x, box.y, box.width, box.height, state.alpha,
                                   state.mask ? state.mask->identity : 0);
    const PixelRect at = sprite->area;
    return Item{std::move(sprite), x + at.x, y + at.y, box, state.alpha, state.mask, identity};
}

std::vector<PixelRect> Renderer::damageSince(const std::vector<Item>& before) const {
    std::unordered_map<std::uint64_t, std::size_t> formerPlace;
    for (std::size_t i = before.size(); i-- > 0;) formerPlace[before[i].identity] = i;

    // An item is undisturbed if it was there before and is still in order with the other undisturbed ones.
    std::vector<PixelRect> damage;
    std::size_t next = 0;
    for (const Item& item : items_) {
        std::size_t match = next;
        if (next >= before.size() || before[next].identity != item.identity) {
            const auto former = formerPlace.find(item.identity);
            if (former == formerPlace.end() || former->second < next) {
                addDamage(damage, item.box);
                continue;
            }
            match = former->second;
        }
        for (; next < match; ++next) addDamage(damage, before[next].box);
        ++next;
    }
    for (; next < before.size(); ++next) addDamage(damage, before[next].box);
    return damage;
}

void Renderer::paint(Bitmap& target, Canvas& canvas, const PixelRect& region) const {
    // A backdrop is copied, not blended, and nothing behind it is drawn.
    const auto backdrop =
        std::find_if(items_.rbegin(), items_.rend(), [&](const Item& item) { return item.hides(region); });
    clipTo(canvas, region);
    const auto [red, green, blue] = channels(background_);
    if (backdrop == items_.rend())
        cairo_set_source_rgb(canvas, red, green, blue);
    else
        cairo_set_source_surface(canvas, backdrop->sprite->bitmap.surface(), backdrop->x, backdrop->y);
    cairo_set_operator(canvas, CAIRO_OPERATOR_SOURCE);
    cairo_paint(canvas);
    cairo_set_operator(canvas, CAIRO_OPERATOR_OVER);
    for (const Item& item : std::span(backdrop.base(), items_.end()))
        if (const PixelRect part = item.box.intersected(region); !part.empty()) item.paint(target, canvas, part);
}

bool Renderer::Item::hides(const PixelRect& region) const {
    const PixelRect& solid = sprite->solid;
    const PixelRect hidden = PixelRect{x + solid.x, y + solid.y, solid.width, solid.height}.intersected(box);
    return !mask && alpha >= 1 && hidden.intersected(region) == region;
}

void Renderer::Item::paint(Bitmap& target, Canvas& canvas, const PixelRect& region) const {
    if (!mask && alpha >= 1) return target.blend(sprite->bitmap, x, y, region);
    clipTo(canvas, region);
    cairo_set_source_surface(canvas, sprite->bitmap.surface(), x, y);
    if (!mask) return cairo_paint_with_alpha(canvas, alpha);
    if (alpha < 1) {
        cairo_push_group(canvas);
        cairo_paint_with_alpha(canvas, alpha);
        cairo_pop_group_to_source(canvas);
    }
    for (const Item* each = mask.get(); each; each = each->mask.get()) {
        if (each->mask) cairo_push_group(canvas);
        cairo_mask_surface(canvas, each->sprite->bitmap.surface(), each->x, each->y);
        if (each->mask) cairo_pop_group_to_source(canvas);
    }
}

} // namespace platform
