/*
 * Turns a character with the device and compares it with an outline set to some quarter turn. A
 * match starts `wait_`, and while that runs animateFit() plays the pop-in and the device is not
 * followed. endFit() then sets the next outline, or finishes once `correctCount_` has passed
 * `targetCount_`, so a turn takes level + 2 fits.
 */
#include "com/games/computing/ICT_Rotating.h"

#include "com/tools/Tools.h"

#include <algorithm>
#include <cmath>

namespace com::games {
namespace {

using common::Movement;
using tools::Tools;

/// At twelve frames a second, one radian a second is about this many degrees a frame.
constexpr double degreesPerYaw = 5;
constexpr double fitTolerance = 10;

constexpr int fitFrames = 20;
constexpr int growFrames = 5;

} // namespace

// Upright is barred just before the end because the last fit would repeat it. With three drawn
// directions it can come up only second, and with one or two not at all. At most two of the four
// values are barred, so the loop can end.
int ICT_Rotating::drawDirection(int dir, int correctCount, int targetCount) {
    const bool mayBeUpright = correctCount != 0 && correctCount != targetCount - 1;
    int candidate = 0;
    do candidate = Tools::rand(4);
    while (candidate == dir || (candidate == 0 && !mayBeUpright));
    return candidate;
}

void ICT_Rotating::setUp() {
    targetCount_ = level() + 1;
    charNum_ = Tools::rand(std::ssize(pairs));
}

void ICT_Rotating::update() {
    if (paused()) return;
    // The pair is moved into view by a relative step, so this must run only once; `char_` being
    // set prevents a second move.
    if (!char_) chooseCharacter();
    MotionActivity::update();
    wait_.tick();
    if (wait_.running()) animateFit(wait_.left());
}

bool ICT_Rotating::heldAsAsked() const {
    return movement().getMoving() && MotionActivity::heldAsAsked();
}

void ICT_Rotating::chooseCharacter() {
    for (const Pair& pair : pairs)
        for (const char* name : {pair.character, pair.outline}) child(name).hide();
    const Pair& chosen = pairs.at(charNum_);
    char_ = &child(chosen.character);
    outline_ = &child(chosen.outline);
    for (Clip* clip : {char_, outline_}) clip->moveBy(chosen.move.x, chosen.move.y);
    char_->show();
    setDir(drawDirection(dir_, correctCount_, targetCount_));
}

void ICT_Rotating::setDir(int dir) {
    dir_ = dir;
    outline_->setRotation(90 * dir);
    outline_->show();
}

void ICT_Rotating::playFrame() {
    if (wait_.running() || !movement().getMoving()) return;
    followDevice();
    // The shorter way round, so that a half turn can be reached from either side.
    if (std::abs(std::remainder(char_->rotation() - outline_->rotation(), 360)) < fitTolerance) fit();
}

/// Gravity gives the exact turn of an upright device. Any other has to be followed by how fast it turns.
void ICT_Rotating::followDevice() {
    // Near upright the angle replaces `currentRot_`, which drops any error built up by adding yaw.
    // With no reading the character stays as it was.
    const double zAngle = std::abs(movement().getAngle("z"));
    if (zAngle > 80 && zAngle < 100)
        currentRot_ = movement().getAngle("y");
    else if (movement().yaw != Movement::noReading)
        currentRot_ += degreesPerYaw * movement().yaw;
    char_->setRotation(std::fmod(currentRot_, 360));
}

void ICT_Rotating::fit() {
    char_->setRotation(outline_->rotation());
    // The ratio can serve as a scale because each fit ends, at step 0, with the scale back at 1.
    fullScale_ = outline_->width() / char_->width();
    ++correctCount_;
    wait_.start(fitFrames);
    playSound("SlideUp");
}

void ICT_Rotating::animateFit(int step) {
    // Grows over five steps, holds, and shrinks over the last five. Step 18 gives 2, so with a
    // `fullScale_` of 1.5 the scale is 1.2.
    const int grown = std::min({fitFrames - step, growFrames, step});
    char_->setScale(std::lerp(1.0, fullScale_, 1.0 * grown / growFrames));
    if (step == fitStep) char_->gotoAndPlay("fit into place");
    if (step == fitFrames - growFrames) outline_->hide();
    if (step == celebrateStep) char_->gotoAndPlay("celebrate");
    if (step == celebrateStep && allFitted()) {
        praise();
        child("audience").gotoAndStop("celebrate");
    }
    if (step == 0) endFit();
}

void ICT_Rotating::endFit() {
    char_->gotoAndStop(1);
    if (!allFitted())
        return setDir(correctCount_ == targetCount_ ? 0 : drawDirection(dir_, correctCount_, targetCount_));
    stopPlay();
    finish(true);
}

} // namespace com::games
