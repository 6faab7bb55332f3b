#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/stage/Drawing.h"

#include <list>
#include <unordered_map>

namespace platform {

/// A drawing as pixels, ready to be copied to the screen.
struct Sprite {
    /// Equal for sprites with the same pixels.
    std::uint64_t identity;
    Bitmap bitmap;
    /// Where the bitmap lies, measured from the drawing's origin.
    PixelRect area;
    /// A part of `area` that hides whatever is behind it: nearly all of a backdrop, and none of most other things.
    PixelRect solid;
};

/// Turns drawings into sprites and keeps the most recently used, up to a number of bytes. A sprite depends only on
/// what is asked for, never on what was asked before, so a partial redraw equals a full one exactly.
class SpriteCache {
public:
    void setBudget(std::size_t bytes) { budget_ = bytes; }
    std::size_t bytes() const { return bytes_; }

    /// `shape` scales and turns the drawing about its origin. No more than `wanted`, which it must
    /// overlap, is needed of the result.
    std::shared_ptr<const Sprite> get(const Drawing& drawing, const Matrix& shape, const ColourTransform& colours,
                                      const PixelRect& wanted);
    /// Drops the oldest sprites that nothing else holds until the rest fit the budget.
    void trim();

private:
    using Entries = std::list<std::shared_ptr<const Sprite>>;

    std::shared_ptr<const Sprite> fetch(const Drawing& drawing, const Matrix& shape, const ColourTransform& colours,
                                        const PixelRect& area);
    Bitmap make(const Drawing& drawing, const Matrix& shape, const ColourTransform& colours, const PixelRect& area);

    /// Newest first.
    Entries entries_;
    std::unordered_map<std::uint64_t, Entries::iterator> index_;
    std::size_t bytes_ = 0;
    std::size_t budget_ = 0;
};

/// Rounds a turn or a stretch so that a drawing with these bounds moves by about half a pixel at most. A figure that
/// only breathes then shows the same few sprites over and over.
Matrix snapped(const Matrix& shape, const Rect& bounds);

/// The whole pixels that cover a rectangle.
PixelRect covering(const Rect& rect);

} // namespace platform
