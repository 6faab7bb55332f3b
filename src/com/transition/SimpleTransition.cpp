/*
 * Plays the timeline forwards, or steps it back from the last frame, while a frame listener added
 * at construction waits for the final frame, then removes itself and reports the end.
 */
#include "com/transition/SimpleTransition.h"

namespace com::transition {

SimpleTransition::SimpleTransition(const Symbol& symbol) : GlimmetTransition(symbol) {
    stage().enterFrame.add(this, &SimpleTransition::step);
    stop();
}

void SimpleTransition::startTransition() {
    isReversed_ = false;
    play();
}

void SimpleTransition::reverseTransition() {
    gotoAndStop(totalFrames());
    isReversed_ = true;
}

void SimpleTransition::step() {
    // Only the backward run is moved here; `play` moves the forward one.
    if (isReversed_) prevFrame();
    if (currentFrame() != (isReversed_ ? 1 : totalFrames())) return;
    stop();
    stage().enterFrame.remove(this, &SimpleTransition::step);
    endTransition();
}

} // namespace com::transition
