#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/stage/Drawing.h"

#include <cstdint>
#include <list>
#include <unordered_map>
#include <variant>

namespace platform {

/// All that decides a sprite's pixels.
struct SpriteRecipe {
    /// `matrix` scales and turns the drawing about its origin. No more than `wanted` is needed of the result.
    SpriteRecipe(const Drawing& drawing, const Matrix& matrix, const ColourTransform& colours, const PixelRect& wanted);

    const Drawing* drawing;
    Matrix shape;
    ColourTransform colours;
    /// Empty when nothing would show.
    PixelRect area;
    /// Equal for sprites with the same pixels.
    std::uint64_t identity;
};

/// A turned drawing drawn straight from its upright bitmap, a row at a time, exactly as its sprite would be.
struct TurnedDrawing {
    const Bitmap* upright;
    Matrix toUpright;
    const SpriteRecipe* recipe;

    /// Row `y` from column `x`, in the sprite's own coordinates.
    void row(int x, int y, std::span<std::uint32_t> line) const;
};

/// Turns drawings into sprites and keeps the most recently used. A sprite depends only on its recipe, never on what
/// was asked for before, so a partial redraw equals a full one exactly.
class SpriteCache {
public:
    /// The sprite lasts until the next `trim`.
    const Sprite& get(const SpriteRecipe& recipe);
    /// The same, except that a turned drawing that is not to be kept, because it tumbles and will not come back to
    /// the same angle, is drawn straight from its upright bitmap and never made into a sprite.
    std::variant<const Sprite*, TurnedDrawing> lookUp(const SpriteRecipe& recipe, bool keep);
    /// Drops the oldest until the rest fit in so many bytes, and begins a frame. Until the next trim, a sprite made
    /// while the cache holds more than that makes room by dropping those that nothing has asked for since this trim,
    /// so that a frame that draws a whole new screen does not also hold the last one's.
    void trim(std::size_t budget);
    /// How many sprites and upright bitmaps it holds, and the bytes that they take.
    std::size_t size() const { return entries_.size(); }
    std::size_t bytesHeld() const { return bytes_; }

private:
    struct Entry {
        std::uint64_t identity;
        /// A bitmap is an upright drawing that turned sprites are resampled from.
        std::variant<Sprite, Bitmap> pixels;
        std::size_t bytes;
        /// The frame that last asked for it, counted in trims.
        std::uint64_t frame = 0;
    };

    Entry* find(std::uint64_t identity);
    Entry& keep(Entry entry);
    void dropOldest();
    Sprite make(const SpriteRecipe& recipe);
    /// Nothing for a drawing that is painted afresh rather than turned.
    std::optional<TurnedDrawing> turned(const SpriteRecipe& recipe);

    /// Newest first.
    std::list<Entry> entries_;
    std::unordered_map<std::uint64_t, std::list<Entry>::iterator> index_;
    std::size_t bytes_ = 0;
    std::size_t budget_ = SIZE_MAX;
    std::uint64_t frame_ = 0;
};

/// The scale of the upright bitmap that a drawing turned by `shape` is resampled from. Scales come in steps of the
/// cube root of two, so that a tween is served by a few bitmaps.
double uprightScale(const Matrix& shape);
/// Whether a drawing this large, at that scale, is painted afresh when it is turned, as its bitmap would crowd the
/// cache.
bool tooLargeToTurn(long long pixels);

/// The whole pixels that cover a rectangle.
PixelRect covering(const Rect& rect);

} // namespace platform
