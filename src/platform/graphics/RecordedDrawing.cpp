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
    cairo_scale(canvas, 1 / magnification, 1 / magnification);
    cairo_set_source_surface(canvas, recording_.get(), 0, 0);
    cairo_paint(canvas);
    cairo_restore(canvas);
}

} // namespace platform
