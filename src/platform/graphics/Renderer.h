#pragma once

#include "platform/graphics/SpriteCache.h"
#include "platform/stage/Node.h"
#include "platform/stage/Viewport.h"

namespace platform {

/// Draws a display tree into a bitmap, touching only what has changed since its last frame. The window, the lab and
/// the tests all draw through it.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws the stage as a screen of the target's size shows it. The target must still hold the last frame, unless
    /// `invalidate` has been called. Returns the rectangles that were redrawn: none when nothing has changed.
    std::vector<PixelRect> draw(const Node& root, Bitmap& target);
    /// As above, with the root's space mapped to pixels by `view`, and bars outside `visible`.
    std::vector<PixelRect> draw(const Node& root, Bitmap& target, const Matrix& view, const PixelRect& visible);
    void invalidate() { screen_ = {}; }

    /// The stage as a new bitmap.
    Bitmap snapshot(const Node& root, int width, int height);

    /// What shows where nothing is drawn, and in the bars.
    void setBackground(Colour colour);
    /// How many pictures it keeps for the frames to come.
    std::size_t picturesKept() const { return sprites_.size(); }

private:
    struct Item;
    struct Inherited;
    class Figure;

    void collect(const Node& node, const Inherited& from, std::vector<Item>& items);
    bool collectWhole(const Clip& clip, const Inherited& state, std::vector<Item>& items);
    std::optional<Item> place(const Drawing& drawing, const Inherited& state) const;
    std::vector<PixelRect> damageSince(const std::vector<Item>& before);
    void paint(Bitmap& target, const PixelRect& region);
    /// `first` when nothing has yet been laid in the region this frame.
    void paintItem(const Item& item, Bitmap& target, const PixelRect& region, bool first = false);
    bool hides(const Item& item, const PixelRect& region);

    SpriteCache sprites_;
    std::vector<Item> items_;
    PixelRect screen_;
    Colour background_ = 0x3B2A4D;
};

} // namespace platform
