/*
 * Wraps a Cairo image surface so that the same pixels can be drawn on by Cairo and read or written
 * directly, row by row. The public constructors and `fromSvg` all end in the private constructor,
 * which takes over the surface and checks it. Cairo has to be told when pixels change behind its
 * back, and flushed before they are read directly.
 */
#include "platform/graphics/Bitmap.h"

#include "platform/base/Trace.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/SvgSheet.h"

#include <algorithm>

namespace platform {

Bitmap::Bitmap(int width, int height) : Bitmap(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

// The caller's memory is used in place and must outlive the bitmap. Here `stride` counts bytes,
// while `stride_` counts pixels.
Bitmap::Bitmap(void* pixels, int width, int height, int stride)
    : Bitmap(cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels), CAIRO_FORMAT_RGB24, width, height,
                                                 stride)) {}

Bitmap Bitmap::fromSvg(const std::string& path, int width, int height) {
    const SvgSheet sheet(path, std::nullopt);
    Bitmap bitmap(width, height);
    {
        Canvas canvas(bitmap.surface());
        const Rect box = sheet.viewBox();
        // The translation comes second but acts first on each point. For a view box at (10, 20) of
        // 100 by 50 drawn to 200 by 200, the scales are 2 and 4, and (10, 20) lands on (0, 0).
        cairo_scale(canvas, width / box.width, height / box.height);
        cairo_translate(canvas, -box.x, -box.y);
        sheet.draw(canvas, "");
    }
    // Finishes any drawing still pending, so that `row` sees it.
    cairo_surface_flush(bitmap.surface());
    return bitmap;
}

Bitmap::Bitmap(cairo_surface_t* surface)
    : surface_(surface, cairo_surface_destroy),
      pixels_(reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface))),
      width_(cairo_image_surface_get_width(surface)), height_(cairo_image_surface_get_height(surface)),
      stride_(cairo_image_surface_get_stride(surface) / 4) {
    // A failed creation gives a surface in an error state, not null, so it is caught here.
    // `surface_` already owns it and releases it on the throw.
    if (const auto status = cairo_surface_status(surface); status != CAIRO_STATUS_SUCCESS)
        throw Error(std::string("Cannot make a bitmap: ") + cairo_status_to_string(status));
}

bool Bitmap::operator==(const Bitmap& other) const {
    if (height() != other.height()) return false;
    // Rows are compared one by one because the stride may leave padding between them. Unequal
    // widths make the first pair differ.
    for (int y = 0; y < height(); ++y)
        if (!std::ranges::equal(row(y), other.row(y))) return false;
    return true;
}

void Bitmap::draw(const Bitmap& source, int x, int y) {
    // Cairo may still believe that pixels written through `row` are blank.
    cairo_surface_mark_dirty(source.surface());
    cairo_surface_mark_dirty(surface());
    const Canvas canvas(surface());
    cairo_set_source_surface(canvas, source.surface(), x, y);
    cairo_paint(canvas);
}

void Bitmap::fill(Colour colour) {
    const Canvas canvas(surface());
    const auto [red, green, blue] = channels(colour);
    cairo_set_source_rgb(canvas, red, green, blue);
    cairo_paint(canvas);
}

std::vector<unsigned char> Bitmap::png() const {
    std::vector<unsigned char> bytes;
    // It captures nothing, so that it can serve as a C callback. The vector travels as the sink,
    // and each call adds one more piece of the file.
    const auto append = [](void* sink, const unsigned char* data, unsigned length) {
        auto& all = *static_cast<std::vector<unsigned char>*>(sink);
        all.insert(all.end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface(), append, &bytes);
    return bytes;
}

void Bitmap::savePng(const std::string& path) const {
    if (cairo_surface_write_to_png(surface(), path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw Error("Cannot write " + path);
}

std::vector<std::uint32_t> Bitmap::unpremultiplied() const {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y)
        for (const std::uint32_t pixel : row(y)) {
            // Premultiplied red 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128; adding half
            // of alpha rounds to nearest. The cap at 255 keeps a channel brighter than its alpha
            // from spilling into its neighbour.
            const std::uint32_t alpha = pixel >> 24;
            const auto channel = [&](int shift) {
                return std::min<std::uint32_t>(255, ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha) << shift;
            };
            // Alpha 0 is tested first, as `channel` divides by it.
            pixels.push_back(alpha == 0 ? 0 : alpha << 24 | channel(16) | channel(8) | channel(0));
        }
    return pixels;
}

} // namespace platform
