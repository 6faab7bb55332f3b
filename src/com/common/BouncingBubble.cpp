/*
 * Moves the bubble by its velocity on each stage frame, then turns that velocity at the floor and
 * side walls and adds gravity for the next step. `init` gives the start, and `update` does the
 * rest from the frame signal. `pop` halts the motion through a flag that `update` tests, whereas
 * `killBubbles` takes `update` off the signal.
 */
#include "com/common/BouncingBubble.h"

#include <cmath>

namespace com::common {
namespace {

constexpr Rect room{0, 0, 800, 600};
constexpr double bounceVolume = 0.3;

constexpr int poppedFrame = 2;
constexpr int roundFrame = 1;
constexpr int squashedFrame = 2;

} // namespace

BouncingBubble::BouncingBubble(const Symbol& symbol) : CustomClickable(symbol) {
    child("bubble").gotoAndStop(roundFrame);
    stage().enterFrame.add(this, &BouncingBubble::update);
}

void BouncingBubble::setSounds(sound::SoundManager& soundManager, std::string bounceSound, std::string popSound) {
    soundManager_ = &soundManager;
    bounceSound_ = std::move(bounceSound);
    popSound_ = std::move(popSound);
}

void BouncingBubble::init(int x, int y, int vx, int vy) {
    setX(x);
    setY(y);
    velocity_ = {static_cast<double>(vx), static_cast<double>(vy)};
}

void BouncingBubble::setRedrawCallback(tools::Callback<> callback) {
    redrawCallback_ = std::move(callback);
    redrawCallback_.call();
}

void BouncingBubble::pop() {
    popped_ = true;
    gotoAndStop(poppedFrame);
    playSound(popSound_, 1);
}

void BouncingBubble::killBubbles() {
    stage().enterFrame.remove(this, &BouncingBubble::update);
}

void BouncingBubble::update() {
    // Velocity is kept during a pause, so the bubble resumes with the speed it had.
    if (paused_ || popped_) return;
    setPosition(position() + velocity_);
    const Rect box = bounds();

    const bool onFloor = box.bottom() > room.bottom();
    // Landing at 10 gives -10.5 here and -10 once gravity is added.
    if (onFloor) {
        // Gravity is added back below, so the bounce keeps its height.
        velocity_.y = -std::abs(velocity_.y) - GRAVITY;
        playSound(bounceSound_, bounceVolume);
    }
    redraw(onFloor ? squashedFrame : roundFrame);

    // The sign is forced, not flipped, or a bubble still past the wall on the next frame would
    // turn back into it.
    if (box.x <= room.x)
        velocity_.x = std::abs(velocity_.x);
    else if (box.right() >= room.right())
        velocity_.x = -std::abs(velocity_.x);
    velocity_.y += GRAVITY;
}

void BouncingBubble::redraw(int shape) {
    // Without a callback the child keeps its shape as well.
    if (!redrawCallback_) return;
    child("bubble").gotoAndStop(shape);
    redrawCallback_.call();
}

void BouncingBubble::playSound(const std::string& name, double volume) {
    if (soundsEnabled_ && soundManager_) soundManager_->playSound(name, false, volume);
}

} // namespace com::common
