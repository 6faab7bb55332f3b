#include "platform/graphics/RecordedDrawing.h"

#include "platform/graphics/Bitmap.h"

namespace platform {
namespace {

/// Cairo measures a recording in whole units, so it is made larger than life.
constexpr double magnification = 16;

} // namespace

RecordedDrawing::RecordedDrawing(std::uint64_t identity, const std::function<void(Canvas&)>& draw)
    : identity_(identity), recording_(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr)) {
    Canvas canvas(recording_.get());
    cairo_scale(canvas, magnification, magnification);
    draw(canvas);
    Rect ink;
    cairo_recording_surface_ink_extents(recording_.get(), &ink.x, &ink.y, &ink.width, &ink.height);
    bounds_ = Pose{}.scaled(1 / magnification).matrix().map(ink);
}

bool RecordedDrawing::contains(Point point) const {
    if (!bounds_.contains(point)) return false;
    Bitmap probe(1, 1);
    Canvas canvas(probe.surface());
    cairo_scale(canvas, magnification, magnification);
    cairo_translate(canvas, -point.x, -point.y);
    paint(canvas);
    return probe.row(0)[0] != 0;
}

void RecordedDrawing::paint(Canvas& canvas) const {
    cairo_save(canvas);
    // Cairo 1.16 rounds a plain scale to 256ths when it replays; the merest skew makes it use the exact matrix.
    const cairo_matrix_t toLifeSize{1 / magnification, 1e-12, 0, 1 / magnification, 0, 0};
    cairo_transform(canvas, &toLifeSize);
    // Onto a surface that it knows to be blank it takes a short cut, which gives up at the first clipped shape that
    // falls outside the surface.
    cairo_surface_mark_dirty(cairo_get_target(canvas));
    cairo_set_source_surface(canvas, recording_.get(), 0, 0);
    cairo_paint(canvas);
    cairo_restore(canvas);
}

} // namespace platform
