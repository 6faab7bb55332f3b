/*
 * Moves a clip by one step per call and keeps no state, so a caller repeats the call each frame.
 */
#include "com/tools/ClipTools.h"

#include "com/tools/Tools.h"

namespace com::tools {
namespace {

// Returns the target itself once it is within `speed`, so the position can be compared exactly
// afterwards. From 0 to 25 at speed 10 the steps are 10, 20, 25.
double stepTowards(double from, double target, double speed) {
    if (from > target + speed) return from - speed;
    if (from < target - speed) return from + speed;
    return target;
}

} // namespace

void ClipTools::loopFrames(Clip& clip, int min, int max) {
    const int next = clip.currentFrame() + 1;
    clip.gotoAndStop(next > max || next < min ? min : next);
}

void ClipTools::randomFrame(Clip& clip) {
    // Frames count from 1 and the draw from 0.
    clip.gotoAndStop(1 + Tools::rand(clip.totalFrames()));
}

bool ClipTools::moveClipTowards(Node& clip, double x, double y, double speed) {
    clip.setPosition({stepTowards(clip.x(), x, speed), stepTowards(clip.y(), y, speed)});
    return clip.position() == Point{x, y};
}

void ClipTools::flipFrames(Clip& clip, int f0, int f1) {
    clip.gotoAndStop(clip.currentFrame() == f0 ? f1 : f0);
}

void ClipTools::flipFrameLabels(Clip& clip, std::string_view label0, std::string_view label1) {
    clip.gotoAndStop(clip.currentLabel() == label0 ? label1 : label0);
}

} // namespace com::tools
