/*
 * Adds each sample's loudness to a speed that loses 5 a frame, so the noise must outpace the loss
 * to reach the level's target.
 */
#include "com/games/computing/ICT_Windmill.h"

#include <algorithm>
#include <cmath>

namespace com::games {
namespace {

constexpr std::array speedTargets{50, 100, 150};
constexpr int gain = 70;
constexpr int silenceLevel = 20;
constexpr double speedLostEachFrame = 5;

} // namespace

void ICT_Windmill::generateQuestion() {
    windmill_.gotoAndStop(1);
    speedTarget_ = speedTargets.at(level());
    listen(gain, silenceLevel);
}

void ICT_Windmill::onSampleData(int activityLevel) {
    currentSpeed_ += activityLevel;
    showSpeed();
    if (currentSpeed_ < speedTarget_) return;
    praise();
    finish(true);
    windmill_.gotoAndStop(fullSpeedFrame);
    // Keeps update from slowing and turning the windmill after the win.
    inGame_ = false;
}

void ICT_Windmill::update() {
    if (!inGame_) return;
    currentSpeed_ = std::max(currentSpeed_ - speedLostEachFrame, 0.0);
    showSpeed();
    windmill_.setRotation(windmill_.rotation() + currentSpeed_ / 10);
}

void ICT_Windmill::showSpeed() {
    // A speed of 20 towards a target of 50 shows frame 40.
    soundBar.gotoAndStop(static_cast<int>(std::ceil(meterFrames * currentSpeed_ / speedTarget_)));
}

} // namespace com::games
