/*
 * Converts a screen ratio into positions on the stage. The origin is the design area's left edge,
 * so on a wider screen the left border is negative and the right one lies beyond the design width.
 */
#include "com/app/ScreenGeometry.h"

#include "platform/stage/Viewport.h"

#include <algorithm>

namespace com::app {

// Beyond the widest area there are only bars, so the edges stop there.
ScreenGeometry::ScreenGeometry(double screenRatio)
    : screenRatio_(screenRatio),
      screenWidth_(std::clamp(designArea.height * screenRatio, designArea.width, widestArea.width)) {}

double ScreenGeometry::getStageHeight() const {
    return designArea.height;
}

double ScreenGeometry::getOffScreenWidth() const {
    return (screenWidth_ - designArea.width) / 2;
}

// With a band of 100 units on each side, the left border is -100; at a ratio of 2 or more,
// compensation moves it inwards to -85. TOP returns the offset alone.
double ScreenGeometry::getStageBorder(Edge stageEdge, bool compensateRoundedCorners) const {
    const double offset = compensateRoundedCorners && screenRatio_ >= 2 ? 15 : 0;
    switch (stageEdge) {
    case Edge::LEFT: return -getOffScreenWidth() + offset;
    case Edge::RIGHT: return screenWidth_ - (getOffScreenWidth() + offset);
    case Edge::BOTTOM: return getStageHeight() - offset;
    case Edge::TOP: break;
    }
    return offset;
}

// Unlike layOut, this leaves the clip's frame as it is on a narrow screen.
void ScreenGeometry::sizeClip(Clip& clip, int wideFrame) const {
    if (getWidescreen()) clip.gotoAndStop(wideFrame);
}

void ScreenGeometry::placeStrip(Clip& strip, Edge stageEdge, bool compensateRoundedCorners) const {
    layOut(strip);
    strip.setX(getStageBorder(stageEdge, compensateRoundedCorners));
}

} // namespace com::app
