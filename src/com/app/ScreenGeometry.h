#pragma once

#include "com/Platform.h"

namespace com::app {

enum class Edge { LEFT, TOP, RIGHT, BOTTOM };

/// How much of the stage a screen shows, in stage units, and which layout suits it.
class ScreenGeometry {
public:
    /// A screen that has not been measured yet.
    ScreenGeometry() = default;
    /// `screenRatio` is width over height.
    explicit ScreenGeometry(double screenRatio);

    double getScreenRatio() const { return screenRatio_; }
    double getStageWidth() const { return screenWidth_; }
    double getStageHeight() const;
    /// The width of the band that shows on each side of the design area.
    double getOffScreenWidth() const;
    bool getWidescreen() const { return screenRatio_ > 1.4; }

    /// The compensation keeps a control clear of a long phone's curved corners.
    double getStageBorder(Edge stageEdge, bool compensateRoundedCorners = false) const;
    /// Moves a control clip to the left or the right edge, compensated.
    void pin(Node& clip, Edge stageEdge) const { clip.setX(getStageBorder(stageEdge, true)); }
    /// On a wide screen, stops the clip at its wide layout.
    void sizeClip(Clip& clip, int wideFrame = 2) const;
    /// Stops the clip at its 4:3 layout on frame 1, or at its wide one.
    void layOut(Clip& clip, int wideFrame = 2) const { clip.gotoAndStop(getWidescreen() ? wideFrame : 1); }
    /// Lays a strip of controls out and moves it to the left or the right edge.
    void placeStrip(Clip& strip, Edge stageEdge, bool compensateRoundedCorners = true) const;

private:
    double screenRatio_ = -1;
    double screenWidth_ = 800;
};

} // namespace com::app
