/*
 * Advances a clip's run, turn and slide from one listener on the stage's frame event. Public calls
 * only record what is wanted, or jump there at once, and `update` does the rest frame by frame.
 * The stored position is the slide's destination, so it is already the new one while the clip is
 * still under way.
 */
#include "com/tools/CustomMovieClip.h"

#include "com/tools/ClipTools.h"

#include <cmath>

namespace com::tools {
namespace {

constexpr double turnSpeed = 10;

/// From -180 to 179.
int wrapped(int degrees) {
    // The remainder of a negative number is negative in C++, so 540 is added to keep the sum
    // positive. 190 becomes 730, then 10, then -170.
    return (degrees % 360 + 540) % 360 - 180;
}

} // namespace

CustomMovieClip::CustomMovieClip(const Symbol& symbol) : Clip(symbol) {
    stage().enterFrame.add(this, &CustomMovieClip::update);
}

void CustomMovieClip::customPlay(std::string_view command, std::string_view startFrame, std::string_view endFrame) {
    if (startFrame.empty())
        play();
    else
        gotoAndPlay(startFrame);
    targetFrame_ = endFrame;
    playType_ = command;
}

void CustomMovieClip::reset() {
    setRotation(0);
    playType_.clear();
    skipSlide();
}

void CustomMovieClip::setPosition(Point position) {
    stored_ = position;
    skipSlide();
}

void CustomMovieClip::slideTo(double x, double y, double speed) {
    stored_ = Point{x, y};
    slideSpeed_ = speed;
    sliding_ = true;
}

void CustomMovieClip::skipSlide() {
    Clip::setPosition(storedPosition());
    sliding_ = false;
}

void CustomMovieClip::setRotation(double degrees) {
    rotating_ = false;
    targetRotation_ = static_cast<int>(degrees);
    Clip::setRotation(degrees);
}

void CustomMovieClip::rotateTo(int rot, bool delta) {
    // Adding to the target and not to the present angle lets a call during a turn add up with the
    // one before.
    targetRotation_ = delta ? wrapped(targetRotation_ + rot) : rot;
    rotating_ = true;
}

void CustomMovieClip::update() {
    if (rotating_) turn();
    if (sliding_) sliding_ = !ClipTools::moveClipTowards(*this, getX(), getY(), slideSpeed_);
    checkRun();
}

void CustomMovieClip::turn() {
    Clip::setRotation(rotation() + turnSpeed);
    // The last step lands exactly on the target, and `setRotation` ends the turn.
    if (std::abs(rotation() - targetRotation_) <= turnSpeed) setRotation(targetRotation_);
}

void CustomMovieClip::checkRun() {
    const bool atEnd = playType_ == STOPATEND && currentFrame() == totalFrames();
    const bool atLabel = playType_ == PLAYTO && !targetFrame_.empty() && currentLabel() == targetFrame_;
    if (!atEnd && !atLabel) return;
    stop();
    // Cleared before the callback, which may start a new run through `customPlay`; clearing
    // afterwards would wipe that run's command.
    playType_.clear();
    callback_.call(atEnd ? STOPATEND : PLAYTO);
}

} // namespace com::tools
