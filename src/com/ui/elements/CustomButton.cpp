/*
 * Turns the pointer hooks of the base class into frames, a click sound and responses. A press sets
 * `isDown_` and the countdown, which matter only after `enableMultiFire` has added the frame
 * listener. Releasing, leaving or disabling ends the hold.
 */
#include "com/ui/elements/CustomButton.h"

namespace com::ui::elements {
namespace {

constexpr int normalFrame = 1;
constexpr int overFrame = 2;
constexpr int pressedFrame = 3;
constexpr int disabledFrame = 4;

constexpr int framesToFirstRepeat = 6;
constexpr int framesBetweenRepeats = 2;

} // namespace

CustomButton::CustomButton(const Symbol& symbol) : CustomElement(symbol) {
    takePointer();
}

void CustomButton::enableMultiFire() {
    stage().enterFrame.add(this, &CustomButton::repeatWhileHeld);
}

void CustomButton::setEnabled(bool enabled) {
    CustomElement::setEnabled(enabled);
    setHandCursor(enabled);
    if (totalFrames() >= disabledFrame) gotoAndStop(enabled ? normalFrame : disabledFrame);
    // A disabled button hears no release, so without this a held one would go on repeating.
    if (!enabled) isDown_ = false;
}

void CustomButton::entered() {
    gotoAndStop(overFrame);
}

void CustomButton::left() {
    gotoAndStop(normalFrame);
    isDown_ = false;
}

void CustomButton::pressed() {
    clicker_.click();
    gotoAndStop(totalFrames() >= pressedFrame ? pressedFrame : normalFrame);
    isDown_ = true;
    downCounter_ = framesToFirstRepeat;
}

void CustomButton::released(const PointerEvent&) {
    isDown_ = false;
    respond(*this);
    // Even if the callback has disabled it: the chosen answer stays lit among the others.
    gotoAndStop(normalFrame);
}

void CustomButton::repeatWhileHeld() {
    // Counts down before testing, so a hold responds on frames 6, 8, 10 and so on. The release
    // then responds once more.
    if (!isDown_ || --downCounter_ > 0) return;
    downCounter_ = framesBetweenRepeats;
    respond(*this);
}

} // namespace com::ui::elements
