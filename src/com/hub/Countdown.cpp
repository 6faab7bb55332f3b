/*
 * Counts a turn down frame by frame, turning the dial in proportion and repeating a warning sound
 * near the end until hold stops both.
 */
#include "com/hub/Countdown.h"

namespace com::hub {

Countdown::Countdown(Clip& timer, int fullTimer, bool shown)
    : timer_(timer), timerAnim_(timer.child("timerAnim")), fullTimer_(fullTimer), gameTimer_(fullTimer) {
    timer_.gotoAndStop(1);
    timerAnim_.gotoAndStop(1);
    timer_.setTint(0x888888, limited() ? 0 : 0.8);
    timer_.setVisible(shown);
}

void Countdown::count() {
    if (gameTimer_ > -1) --gameTimer_;
    const int frames = timerAnim_.totalFrames();
    // Needs a limited turn, as it divides by the full time. With 100 dial frames, half the time
    // left shows frame 50.
    timerAnim_.gotoAndStop(frames - frames * gameTimer_ / fullTimer_);
    if (4 * gameTimer_ >= fullTimer_) return;
    timer_.play();
    if (!loopingTimer_) loopTimerSound();
}

void Countdown::loopTimerSound() {
    loopingTimer_ = true;
    // Repeated within one playing, so that the warning has no gap at each join.
    loopChannel_ = mixer().play("TimeRunningOut", {.plays = 1000});
    loopChannel_.complete().add(this, &Countdown::loopTimerSound);
}

void Countdown::hold() {
    timer_.stop();
    loopingTimer_ = false;
    loopChannel_.stop();
}

void Countdown::windBack() {
    // Halves the frame, rounding up: 40, 20, 10, 5, 3, 2, 1, where it stays.
    timerAnim_.gotoAndStop((timerAnim_.currentFrame() + 1) / 2);
}

} // namespace com::hub
