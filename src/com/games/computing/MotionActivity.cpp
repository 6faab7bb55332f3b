/*
 * Runs the turn frame by frame: update first waits for the device to be held as asked, then hands
 * each later frame to playFrame, until stopPlay ends both.
 */
#include "com/games/computing/MotionActivity.h"

#include <cmath>

namespace com::games {
namespace {

// Degrees between the screen and the floor.
constexpr double leastUpright = 80;
constexpr double mostFlat = 10;

} // namespace

void MotionActivity::generateQuestion() {
    stopReading();
    movement_.emplace();
    setUp();
}

void MotionActivity::update() {
    if (paused() || finished_) return;
    if (oriented_) return playFrame();
    // Once true this is not tested again, so tipping the device away later does not halt play.
    oriented_ = heldAsAsked();
    if (oriented_) beginPlay();
}

bool MotionActivity::heldAsAsked() const {
    const double angle = std::abs(movement().getAngle("z"));
    // 80 degrees passes as upright but 10 fails as flat, and NaN fails both.
    return hold_ == Hold::Upright ? angle >= leastUpright : angle < mostFlat;
}

void MotionActivity::stopReading() {
    if (movement_) movement_->cleanUp();
}

void MotionActivity::stopPlay() {
    stopReading();
    finished_ = true;
}

void MotionActivity::crash() {
    stopPlay();
    disableInput();
    app.complete(false);
}

void MotionActivity::disableInput() {
    if (Clip* hint = find("hint")) hint->hide();
}

} // namespace com::games
