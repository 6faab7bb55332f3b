#include "platform/graphics/Bitmap.h"

#include "platform/base/Trace.h"
#include "platform/graphics/Canvas.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

/// Premultiplied "over", on two channels at a time, rounded as Cairo rounds it.
template <class Pixels>
[[gnu::always_inline]] inline Pixels over(Pixels front, Pixels back) {
    const Pixels through = ~front >> 24;
    Pixels even = (back & 0x00FF00FF) * through + 0x00800080;
    Pixels odd = (back >> 8 & 0x00FF00FF) * through + 0x00800080;
    even = (even + (even >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF;
    odd = (odd + (odd >> 8 & 0x00FF00FF)) & 0xFF00FF00;
    return front + (even | odd);
}

// Flat artwork is nearly all either clear or solid, so the time goes in waiting for memory and not in blending.
void blendRow(const std::uint32_t* from, std::uint32_t* to, int count, const std::uint32_t* fromLater,
              const std::uint32_t* toLater) {
    using Four [[gnu::vector_size(16)]] = std::uint32_t;
    constexpr std::uint64_t bothOpaque = 0xFF000000FF000000;
    for (; count >= 4; count -= 4, from += 4, to += 4, fromLater += 4, toLater += 4) {
        __builtin_prefetch(fromLater);
        __builtin_prefetch(toLater);
        std::uint64_t pairs[2];
        std::memcpy(pairs, from, sizeof pairs);
        if ((pairs[0] | pairs[1]) == 0) continue;
        Four front;
        std::memcpy(&front, from, sizeof front);
        if ((pairs[0] & pairs[1] & bothOpaque) != bothOpaque) {
            Four back;
            std::memcpy(&back, to, sizeof back);
            front = over(front, back);
        }
        std::memcpy(to, &front, sizeof front);
    }
    for (int i = 0; i < count; ++i) to[i] = over(from[i], to[i]);
}

} // namespace

PixelRect PixelRect::intersected(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const PixelRect shared{left, top, std::min(right(), other.right()) - left,
                           std::min(bottom(), other.bottom()) - top};
    return shared.empty() ? PixelRect{} : shared;
}

PixelRect PixelRect::united(const PixelRect& other) const {
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Bitmap::Bitmap(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
    if (cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS)
        throw Error("Cannot make a bitmap of " + std::to_string(width) + " by " + std::to_string(height));
}

Bitmap::Bitmap(void* pixels, int width, int height, int stride)
    : surface_(cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels), CAIRO_FORMAT_RGB24, width,
                                                   height, stride),
               cairo_surface_destroy) {}

int Bitmap::width() const {
    return cairo_image_surface_get_width(surface());
}

int Bitmap::height() const {
    return cairo_image_surface_get_height(surface());
}

std::span<std::uint32_t> Bitmap::row(int y) {
    cairo_surface_flush(surface());
    unsigned char* start = cairo_image_surface_get_data(surface()) +
                           static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface());
    return {reinterpret_cast<std::uint32_t*>(start), static_cast<std::size_t>(width())};
}

std::span<const std::uint32_t> Bitmap::row(int y) const {
    return const_cast<Bitmap*>(this)->row(y);
}

bool Bitmap::operator==(const Bitmap& other) const {
    if (height() != other.height()) return false;
    for (int y = 0; y < height(); ++y)
        if (!std::ranges::equal(row(y), other.row(y))) return false;
    return true;
}

void Bitmap::draw(const Bitmap& source, int x, int y) {
    const Canvas canvas(surface());
    cairo_set_source_surface(canvas, source.surface(), x, y);
    cairo_paint(canvas);
}

void Bitmap::blend(const Bitmap& source, int x, int y, const PixelRect& region) {
    const std::uint32_t* from = &source.row(region.y - y)[region.x - x];
    std::uint32_t* to = &row(region.y)[region.x];
    const std::ptrdiff_t fromStep = cairo_image_surface_get_stride(source.surface()) / 4;
    const std::ptrdiff_t toStep = cairo_image_surface_get_stride(surface()) / 4;
    for (int line = 0; line < region.height; ++line) {
        const int later = std::min(line + 3, region.height - 1);
        blendRow(from + line * fromStep, to + line * toStep, region.width, from + later * fromStep,
                 to + later * toStep);
    }
    cairo_surface_mark_dirty(surface());
}

void Bitmap::fill(Colour colour) {
    const Canvas canvas(surface());
    const auto [red, green, blue] = channels(colour);
    cairo_set_source_rgb(canvas, red, green, blue);
    cairo_paint(canvas);
}

void Bitmap::recolour(const ColourTransform& transform) {
    for (int y = 0; y < height(); ++y) {
        for (std::uint32_t& pixel : row(y)) {
            const double alpha = pixel >> 24;
            if (alpha == 0) continue;
            std::uint32_t result = pixel & 0xFF000000;
            for (unsigned i = 0; i < 3; ++i) {
                const unsigned shift = 16 - 8 * i;
                const double value = (pixel >> shift & 0xFF) * transform.multiplier[i] + transform.offset[i] * alpha;
                result |= static_cast<std::uint32_t>(std::clamp(value + 0.5, 0.0, alpha)) << shift;
            }
            pixel = result;
        }
    }
    cairo_surface_mark_dirty(surface());
}

std::vector<unsigned char> Bitmap::png() const {
    std::vector<unsigned char> bytes;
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

} // namespace platform
