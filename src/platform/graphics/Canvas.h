#pragma once

#include <cairo.h>

#include <memory>

namespace platform {

struct CairoDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
};

using Surface = std::unique_ptr<cairo_surface_t, CairoDeleter>;

/// A Cairo context on a surface. It is all that a drawing needs to paint itself, and only this layer sees inside it.
class Canvas {
public:
    explicit Canvas(cairo_surface_t* target) : context_(cairo_create(target)) {}

    operator cairo_t*() const { return context_.get(); }

private:
    std::unique_ptr<cairo_t, CairoDeleter> context_;
};

} // namespace platform
