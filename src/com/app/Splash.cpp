/*
 * Takes the splash through two phases, both driven by enterFrame. checkAnimation waits for the
 * clip to load, plays it and watches for its end; settle then holds the last frame, wires the
 * characters and starts the idle timer. From there restFinishedCharacters returns each character
 * that has played out to its first frame.
 */
#include "com/app/Splash.h"

#include "com/tools/Tools.h"

namespace com::app {

using tools::Tools;

namespace {

bool atEnd(const Clip& clip) {
    return clip.currentFrame() == clip.totalFrames();
}

void rest(Clip& character) {
    character.gotoAndStop(1);
    character.child("eyes").gotoAndStop(1);
}

} // namespace

Splash::Splash(std::shared_ptr<Clip> clip, bool playSplash, std::function<bool()> covered)
    : clip_(std::move(clip)), covered_(std::move(covered)) {
    if (playSplash) {
        clip_->gotoAndStop(1);
        stage().enterFrame.add(this, &Splash::checkAnimation);
    } else {
        settle();
    }
}

void Splash::checkAnimation() {
    if (!started_) {
        started_ = clip_->framesLoaded() == clip_->totalFrames();
        if (started_) clip_->gotoAndPlay(1);
    } else if (atEnd(*clip_)) {
        // Removes only this handler, before settle adds another one for the same owner to the same
        // signal.
        stage().enterFrame.remove(this, &Splash::checkAnimation);
        settle();
    }
}

// Does nothing on the last two frames, so also not after settling. Setting started_ makes the next
// checkAnimation see the end and settle; otherwise it would play the animation from frame 1.
void Splash::skipToEnd() {
    if (clip_->totalFrames() - clip_->currentFrame() <= 1) return;
    started_ = true;
    clip_->gotoAndStop(clip_->totalFrames());
}

void Splash::settle() {
    clip_->gotoAndStop(clip_->totalFrames());
    armIdleTimer();
    for (int number = 1; number <= SPLASH_CONTROL_TOTAL; ++number) {
        Clip* each = character(number);
        if (!each) continue;
        rest(*each);
        each->setTakesChildrenInput(true);
        each->pointerOver.add(this, &Splash::react);
    }
    stage().enterFrame.add(this, &Splash::restFinishedCharacters);
}

// Frame 1 is the resting pose, so a reaction starts at frame 2.
void Splash::react(PointerEvent& event) {
    event.currentTarget->gotoAndPlay(2);
}

void Splash::restFinishedCharacters() {
    for (int number = 1; number <= SPLASH_CONTROL_TOTAL; ++number) {
        Clip* each = character(number);
        if (!each) continue;
        if (atEnd(*each)) rest(*each);
        // Eyes also play by themselves when a character looks about, so their end is checked
        // separately from the body's.
        if (Clip& eyes = each->child("eyes"); atEnd(eyes)) eyes.gotoAndStop(1);
    }
}

// Each firing arms the timer again with a new random delay, even while the splash is covered, so
// the glances resume once it is uncovered.
void Splash::armIdleTimer() {
    idleTimer_.start(MIN_IDLE_TIME + Tools::rand(RANDOM_IDLE_TIME), [this] {
        if (!covered_()) lookAbout();
        armIdleTimer();
    });
}

void Splash::lookAbout() {
    if (const Clip* chosen = character(1 + Tools::rand(SPLASH_CONTROL_TOTAL))) chosen->child("eyes").gotoAndPlay(2);
}

void Splash::clear() {
    clip_->setMuted(true);
    clip_->gotoAndStop(1);
}

} // namespace com::app
