/*
 * Fits the design area to a screen and maps pixels back to stage units.
 */
#include "platform/stage/Viewport.h"

#include <algorithm>

namespace platform {

Viewport::Viewport(int screenWidth, int screenHeight)
    : width(std::max(screenWidth, 1)), height(std::max(screenHeight, 1)) {
    // The tighter side decides: 1600 by 900 gives min(2, 1.5) = 1.5, with 200 pixels left over at
    // each side.
    const double scale = std::min(width / designArea.width, height / designArea.height);
    toScreen = {scale, 0, 0, scale, (width - designArea.width * scale) / 2, (height - designArea.height * scale) / 2};
    visible = Rect::around(designArea.centre(), width / scale, height / scale).intersected(widestArea);
}

Point Viewport::toStage(Point pixel) const {
    return (pixel - Point{toScreen.tx, toScreen.ty}) * (1 / toScreen.a);
}

} // namespace platform
