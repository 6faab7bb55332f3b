/*
 * Three pointer signals each map to a frame number, and a release also hands its event to the
 * owner through the base class. While disabled, the button neither consumes events nor changes its
 * look.
 */
#include "com/harrowleaf/CustomActivityToolTipButton.h"

namespace com::harrowleaf {

CustomActivityToolTipButton::CustomActivityToolTipButton(const Symbol& symbol) : CustomActivityElement(symbol) {
    gotoAndStop(frames_.normal);
    setHandCursor(true);
    setTakesChildrenInput(true);
    showOn(pointerOver, &Frames::over);
    showOn(pointerOut, &Frames::normal);
    showOn(pointerDown, &Frames::pressed);
    pointerUp.add(this, &CustomActivityToolTipButton::released);
}

void CustomActivityToolTipButton::setFrames(Frames frames) {
    frames_ = frames;
    gotoAndStop(frames_.normal);
}

// The frame number is read when the event arrives, so handlers wired in the constructor follow a
// later setFrames.
void CustomActivityToolTipButton::showOn(PointerSignal& signal, int Frames::*look) {
    signal.add(this, [this, look](PointerEvent& event) {
        if (!isEnabled()) return;
        event.consume();
        gotoAndStop(frames_.*look);
    });
}

void CustomActivityToolTipButton::released(PointerEvent& event) {
    if (!isEnabled()) return;
    event.consume();
    respond(&event);
    gotoAndStop(frames_.normal);
}

} // namespace com::harrowleaf
