#pragma once

#include "platform/stage/Colour.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

struct _cairo_surface;

namespace platform {

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(width) * height; }
    PixelRect intersected(const PixelRect& other) const;
    PixelRect united(const PixelRect& other) const;

    bool operator==(const PixelRect&) const = default;
};

/// Pixels as premultiplied 0xAARRGGBB.
class Bitmap {
public:
    /// Transparent.
    Bitmap(int width, int height);
    /// Draws into someone else's opaque pixels, such as a window's.
    Bitmap(void* pixels, int width, int height, int stride);

    int width() const;
    int height() const;
    std::span<std::uint32_t> row(int y);
    std::span<const std::uint32_t> row(int y) const;
    bool operator==(const Bitmap& other) const;

    void draw(const Bitmap& source, int x, int y);
    /// Lays `source`, with its corner at (x, y), over `region`, which must lie inside both.
    void blend(const Bitmap& source, int x, int y, const PixelRect& region);
    void fill(Colour colour);
    void recolour(const ColourTransform& transform);

    std::vector<unsigned char> png() const;
    /// Throws when the file cannot be written.
    void savePng(const std::string& path) const;

    _cairo_surface* surface() const { return surface_.get(); }

private:
    std::unique_ptr<_cairo_surface, void (*)(_cairo_surface*)> surface_;
};

} // namespace platform
