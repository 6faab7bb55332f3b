/*
 * Turns pointer signals into frames, sound and the `select` signal. Pressing starts the sound and
 * `buttonUp` finishes the press, but the subclass must connect `buttonUp`, as the constructor here
 * does not.
 */
#include "com/control/SelectButton.h"

namespace com::control {

SelectButton::SelectButton(const Symbol& symbol) : Clip(symbol) {
    gotoAndStop(normalFrame);
    setHandCursor(true);
    setTakesChildrenInput(true);
    pointerDown.add(this, &SelectButton::buttonDown);
    pointerOver.add(this, &SelectButton::buttonOver);
    pointerOut.add(this, &SelectButton::buttonOut);
}

void SelectButton::setSound(std::string_view name) {
    soundObject_ = mixer().sound(name);
}

void SelectButton::setActive(bool active) {
    buttonActive_ = active;
    setHandCursor(active);
}

void SelectButton::showState(int frame) {
    // On a symbol of three frames, the disabled look 4 falls back to 1.
    if (buttonActive_) gotoAndStop(frame <= totalFrames() ? frame : normalFrame);
}

void SelectButton::buttonDown() {
    if (!heedsPointer() || !buttonActive_) return;
    if (soundObject_) soundChannel_ = mixer().play(*soundObject_);
    showState(pressedFrame);
}

void SelectButton::buttonUp() {
    if (!heedsPointer() || !buttonActive_) return;
    showState(normalFrame);
    if (soundObject_ && soundObject_->name() != "Click") soundChannel_.stop();
    // Emitted last, so listeners find the look and the sound already settled.
    select.emit(*this);
}

void SelectButton::buttonOver() {
    if (heedsPointer()) showState(normalFrame);
}

void SelectButton::buttonOut() {
    // Leaving the button drops the pressed look but doesn't stop the sound.
    if (heedsPointer()) showState(normalFrame);
}

void SelectButton::cleanUp() {
    removeListeners(this);
    soundObject_.reset();
    soundChannel_ = {};
}

} // namespace com::control
