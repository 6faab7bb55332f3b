/*
 * Ends a press on the stage's `pointerUp`, so a release away from the button also selects it.
 */
#include "com/controls/BasicButton.h"

namespace com::controls {

void BasicButton::buttonDown() {
    if (active() && onStage()) stage().pointerUp.add(this, &BasicButton::buttonUp);
    SelectButton::buttonDown();
}

void BasicButton::buttonUp() {
    // Removed first, so later releases elsewhere don't select the button again.
    stopAwaitingRelease();
    SelectButton::buttonUp();
}

void BasicButton::cleanUp() {
    stopAwaitingRelease();
    SelectButton::cleanUp();
}

void BasicButton::stopAwaitingRelease() {
    stage().pointerUp.remove(this, &BasicButton::buttonUp);
}

} // namespace com::controls
