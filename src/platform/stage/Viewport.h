#pragma once

#include "platform/stage/Geometry.h"

namespace platform {

/// Where play happens, and the most that a wide screen shows around it.
constexpr Rect designArea{0, 0, 800, 600};
constexpr Rect widestArea{-300, 0, 1400, 600};

/// How the stage lies on a screen: the whole design area, as large as it fits and centred.
struct Viewport {
    Viewport(int width, int height);

    /// The screen, in pixels.
    int width;
    int height;
    Matrix toScreen;
    /// What can be seen of the stage. The rest of the screen is bars.
    Rect visible;

    Point toStage(Point pixel) const;
};

} // namespace platform
