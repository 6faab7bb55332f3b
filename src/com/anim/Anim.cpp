/*
 * Plays the queue one step at a time: on each frame update runs the current step and, once that
 * has finished, stops it and starts the next.
 */
#include "com/anim/Anim.h"

namespace com::anim {

Anim::Anim(const Symbol& symbol) : Clip(symbol) {
    stage().enterFrame.add(this, &Anim::update);
}

void Anim::startAnim() {
    startStep(0);
}

void Anim::stopAnim() {
    if (!animating_) return;
    animating_ = false;
    if (const auto step = currentStep()) step->stopAnim(*this);
}

std::shared_ptr<IAnimItem> Anim::currentStep() const {
    return curItem_ < sequence_.size() ? sequence_[curItem_] : nullptr;
}

void Anim::startStep(std::size_t position) {
    curItem_ = position;
    const auto step = currentStep();
    // Set before the step starts, so that a callback which calls stopAnim really ends the run.
    animating_ = step != nullptr;
    if (step) step->startAnim(*this);
}

void Anim::update() {
    if (!animating_) return;
    const auto step = currentStep();
    if (!step) return stopAnim();
    step->updateAnim(*this);
    if (!step->animIsFinished(*this)) return;
    step->stopAnim(*this);
    startStep(curItem_ + 1);
}

} // namespace com::anim
