/*
 * Runs a car along its timeline past birds that the child can lift. On each frame the birds are
 * tested against the car, then a held bird follows the pointer, then free birds move at their own
 * speed. `hold_` names the bird in hand, and its recent heights give the speed it leaves with. The
 * verdict comes when the car reaches its last frame, and one squashed bird loses the turn.
 */
#include "com/games/computing/ICT_SaveTheBirds.h"

#include "com/tools/ClipTools.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace com::games {
namespace {

/// A bird higher than this above its ground line is safe.
constexpr double clearance = 20;
constexpr double flickDamping = 10;
constexpr int winDelay = 11;

} // namespace

ICT_SaveTheBirds::ICT_SaveTheBirds(const Symbol& symbol) : Activity(symbol, "I9_GlimmetInstruction10") {
    car_.stop();
}

void ICT_SaveTheBirds::generateQuestion() {
    if (level() > EASY) app.setAudio("GlimmetInstruction11");
    for (Clip* clip : series("bird")) {
        // Compares with the birds kept so far, so level 0 shows one and level 2 shows three.
        clip->setVisible(std::ssize(birds_) <= level());
        clip->gotoAndStop("ground");
        if (clip->visible()) birds_.push_back({clip, static_cast<int>(clip->y())});
    }
    // This needs a second loop: the handlers keep references into `birds_`, which would dangle if
    // the vector grew and moved.
    for (Bird& bird : birds_) {
        bird.clip->setHandCursor(true);
        bird.clip->pointerDown.add(this, [this, &bird] { pickUp(bird); });
    }
}

void ICT_SaveTheBirds::startGame() {
    state_ = State::Play;
    car_.play();
    sounds_.playSound("CarSound", true, 0.1);
}

void ICT_SaveTheBirds::pauseChanged() {
    if (paused())
        car_.stop();
    else if (state_ == State::Play)
        car_.play();
}

void ICT_SaveTheBirds::update() {
    if (state_ == State::Waiting) return;
    if (state_ == State::Play) drive();
    if (hold_) followPointer();
    if (paused()) return;
    for (Bird& bird : birds_)
        if (!bird.squashed) fall(bird);
}

void ICT_SaveTheBirds::pickUp(Bird& bird) {
    const double y = bird.clip->y();
    // The offset keeps the bird from jumping to the finger, and five equal heights mean that it
    // starts with no flick.
    hold_ = Hold{&bird, stageToLocal(stage().pointer()).y - y, {y, y, y, y, y}};
    stage().pointerUp.add(this, &ICT_SaveTheBirds::letGo);
    sounds_.playSound("BirdSound");
}

void ICT_SaveTheBirds::letGo() {
    hold_.reset();
    stage().pointerUp.remove(this);
}

void ICT_SaveTheBirds::followPointer() {
    auto& [bird, grabOffset, heights] = *hold_;
    const double y = stageToLocal(stage().pointer()).y - grabOffset;
    // The mean leaves out the new height. Going from a steady 280 to 230 gives (230 - 280) / 10, a
    // speed of -5, so a bird let go then rises by 3 and 1 before it drops.
    const double mean = std::accumulate(heights.begin(), heights.end(), 0.0) / heights.size();
    bird->clip->setY(y);
    bird->speed = static_cast<int>((y - mean) / flickDamping);
    std::shift_left(heights.begin(), heights.end(), 1);
    heights.back() = y;
}

void ICT_SaveTheBirds::fall(Bird& bird) {
    if (!isHeld(bird)) {
        bird.speed += GRAVITY;
        bird.clip->moveBy(0, bird.speed);
    }
    if (bird.clip->y() < bird.groundLine) return tools::ClipTools::loopFrames(*bird.clip, 1, flapFrames);
    bird.speed = 0;
    bird.clip->setY(bird.groundLine);
    bird.clip->gotoAndStop(state_ == State::Done && allSaved() ? "cheer" : "ground");
}

void ICT_SaveTheBirds::drive() {
    for (Bird& bird : birds_)
        if (!bird.squashed && isUnderCar(bird)) squash(bird);
    // Tested after the squashing, so the car can still catch a bird on its last frame.
    if (car_.currentFrame() < car_.totalFrames()) return;
    car_.stop();
    state_ = State::Done;
    if (allSaved())
        winAfter(winDelay);
    else
        finish(false);
}

// Only the car's right edge counts, so a bird may come down once that is 10 or more away. With a
// ground line of 300, a bird at 280 is hit and one at 279 is not.
bool ICT_SaveTheBirds::isUnderCar(const Bird& bird) const {
    return std::abs(car_.bounds().right() - bird.clip->x()) < reach && bird.clip->y() >= bird.groundLine - clearance;
}

void ICT_SaveTheBirds::squash(Bird& bird) {
    // With this set and the hold dropped by disarm(), update() no longer moves the bird.
    bird.squashed = true;
    bird.clip->gotoAndStop("flat");
    bird.clip->setY(bird.groundLine);
    sounds_.playSound("SquashSound");
    disarm(bird);
}

bool ICT_SaveTheBirds::allSaved() const {
    return std::ranges::none_of(birds_, &Bird::squashed);
}

void ICT_SaveTheBirds::disarm(Bird& bird) {
    // A flattened bird stays on the road, even under the finger that was lifting it.
    if (isHeld(bird)) letGo();
    bird.clip->removeListeners(this);
    bird.clip->setHandCursor(false);
}

void ICT_SaveTheBirds::disableInput() {
    for (Bird& bird : birds_) disarm(bird);
}

} // namespace com::games
