#pragma once

#include "platform/stage/Colour.h"

#include <algorithm>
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
    PixelRect moved(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
    // Inline, as the renderer asks them thousands of times a frame.
    PixelRect intersected(const PixelRect& other) const {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        const PixelRect shared{left, top, std::min(right(), other.right()) - left,
                               std::min(bottom(), other.bottom()) - top};
        return shared.empty() ? PixelRect{} : shared;
    }
    PixelRect united(const PixelRect& other) const {
        const int left = std::min(x, other.x);
        const int top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    bool operator==(const PixelRect&) const = default;
};

/// Pixels as premultiplied 0xAARRGGBB.
class Bitmap {
public:
    /// Transparent.
    Bitmap(int width, int height);
    /// Draws into someone else's opaque pixels, such as a window's.
    Bitmap(void* pixels, int width, int height, int stride);
    /// The whole of an SVG file drawn to fill it. Throws, naming the file, when it is missing or damaged.
    static Bitmap fromSvg(const std::string& path, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::span<std::uint32_t> row(int y) { return {pixels_ + y * stride_, static_cast<std::size_t>(width_)}; }
    std::span<const std::uint32_t> row(int y) const {
        return {pixels_ + y * stride_, static_cast<std::size_t>(width_)};
    }
    bool operator==(const Bitmap& other) const;

    void draw(const Bitmap& source, int x, int y);
    void fill(Colour colour);

    std::vector<unsigned char> png() const;
    /// Its pixels row after row, as 0xAARRGGBB not premultiplied, as a window system takes an icon.
    std::vector<std::uint32_t> unpremultiplied() const;
    /// Throws when the file cannot be written.
    void savePng(const std::string& path) const;

    _cairo_surface* surface() const { return surface_.get(); }

private:
    explicit Bitmap(_cairo_surface* surface);

    std::unique_ptr<_cairo_surface, void (*)(_cairo_surface*)> surface_;
    std::uint32_t* pixels_;
    int width_;
    int height_;
    /// In pixels.
    std::ptrdiff_t stride_;
};

} // namespace platform
