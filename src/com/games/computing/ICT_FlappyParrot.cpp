/*
 * Scrolls monsters and a nest leftwards past a parrot that falls under gravity and is thrown
 * upwards by each tap. While `state_` is Flying, `update` calls `fly`, which ends in `crash` at
 * the first monster touched or in `arrive` once the nest is home. `arrive` switches to Landing,
 * where `land` counts frames in `landed_`, glides the parrot down and reports the win. Over halts
 * all of it.
 */
#include "com/games/computing/ICT_FlappyParrot.h"

#include "com/games/Draws.h"

#include <algorithm>
#include <cmath>

namespace com::games {
namespace {

constexpr double takeOffSpeed = -70;
constexpr double flapSpeed = -35;
constexpr double gravity = 5;
constexpr double fastestFall = 20;
constexpr double scrollSpeed = 10;

// Off one edge of the sky, the parrot comes back at the other.
constexpr double skyTop = -35;
constexpr double skyBottom = 730;
constexpr double bottomEntry = 720;

constexpr double stageWidth = 800;
constexpr double outOfSight = -200;
constexpr double parked = -300;
// One row for each level, with two, three or four monsters in play. A parked one lies beyond
// `outOfSight`, so its first move hides it.
constexpr std::array<std::array<double, 5>, 3> startingDistances{{
    {850, 1350, parked, parked, parked},
    {850, 1250, 1650, parked, parked},
    {850, 1150, 1450, 1750, parked},
}};
constexpr double nestBeyondLastMonster = 500;
constexpr double nestHome = 400;

constexpr int dropTime = 24;
/// The glide's first frames, which take the parrot to a point above its landing place.
constexpr int soarTime = 18;

} // namespace

ICT_FlappyParrot::ICT_FlappyParrot(const Symbol& symbol) : Activity(symbol, "I36_InstructionSound") {}

void ICT_FlappyParrot::generateQuestion() {
    parrot_.gotoAndStop(wingsUpFrame);
    fallSpeed_ = takeOffSpeed;
    smallClouds_.play();
    smallClouds_.child("clouds").gotoAndStop(1);
    parrot_.pointerDown.add(this, &ICT_FlappyParrot::flapBird);
    flapButton_.select.add(this, &ICT_FlappyParrot::flapBird);
    dealMonsters();
}

void ICT_FlappyParrot::dealMonsters() {
    const auto& row = startingDistances[level()];
    std::vector distances(row.begin(), row.end());
    for (Clip* monster : monsters_) monster->setX(draw::takeOne(distances));
    // With the last monster at 1350 the nest starts at 1850 and needs 145 frames to reach 400.
    moveNestTo(std::ranges::max(row) + nestBeyondLastMonster);
}

void ICT_FlappyParrot::flapBird() {
    // The speed is replaced, not added to, so quick taps don't pile up. One flap lifts the parrot
    // by 35 + 30 + ... + 5 = 140 before it sinks again.
    fallSpeed_ = flapSpeed;
    playSound("Flap2");
}

void ICT_FlappyParrot::update() {
    if (!started() || state_ == State::Over) return;
    // The wings go on beating during a pause; only movement stops.
    beatWings();
    if (paused()) return;
    if (state_ == State::Flying) fly();
    if (state_ == State::Landing) land();
}

void ICT_FlappyParrot::pauseChanged() {
    if (state_ == State::Over) return;
    for (Clip* monster : monsters_) (paused() ? tools::Tools::recStop : tools::Tools::recPlay)(*monster);
}

void ICT_FlappyParrot::beatWings() {
    if (parrot_.currentFrame() == wingsDownFrame) {
        playSound("Flap1", {.volume = 0.2});
        parrot_.gotoAndStop(wingsUpFrame);
    } else if (parrot_.currentFrame() == wingsUpFrame) {
        parrot_.gotoAndStop(wingsDownFrame);
    }
}

void ICT_FlappyParrot::fly() {
    fall();
    moveNestTo(backNest_.x() - scrollSpeed);
    for (Clip* monster : monsters_) {
        moveMonster(*monster);
        if (parrot_.child("hitBox").overlaps(*monster)) return crash();
    }
    if (backNest_.x() <= nestHome) arrive();
}

void ICT_FlappyParrot::fall() {
    const double y = parrot_.y() + fallSpeed_;
    // At y -20 with speed -35 the parrot would reach -55, so it comes back at 720. Its speed is
    // kept.
    parrot_.setY(y > skyBottom ? skyTop : y < skyTop ? bottomEntry : y);
    fallSpeed_ = std::min(fallSpeed_ + gravity, fastestFall);
}

void ICT_FlappyParrot::moveMonster(Clip& monster) {
    monster.moveBy(-scrollSpeed, 0);
    if (monster.currentFrame() == roarFrame && monster.x() > 0 && monster.x() < stageWidth) playSound("CarTiltRoar");
    if (monster.x() < outOfSight) monster.hide();
}

void ICT_FlappyParrot::moveNestTo(double x) {
    backNest_.setX(x);
    frontNest_.setX(x);
}

void ICT_FlappyParrot::crash() {
    state_ = State::Over;
    stopTree();
    disableInput();
    app.complete(false);
}

void ICT_FlappyParrot::arrive() {
    state_ = State::Landing;
    praise();
    flapButton_.hide();
    smallClouds_.stop();
    moveNestTo(nestHome);
    glideStart_ = parrot_.position();
}

void ICT_FlappyParrot::land() {
    if (landed_ < dropTime) glide();
    if (landed_ == dropTime) parrot_.gotoAndPlay("finish1");
    // The glide takes counts 0 to 23, "finish1" starts at 24, and the turn ends at 64.
    if (landed_++ < dropTime + landingTime) return;
    state_ = State::Over;
    finish(true);
}

void ICT_FlappyParrot::glide() {
    const double step = landed_;
    parrot_.setX(std::lerp(glideStart_.x, backNest_.x() - approach, step / dropTime));
    // Up to count 17 the parrot heads for a point 120 above the nest. Count 18 only records the
    // height reached, so that the final descent starts there without a jump.
    if (landed_ < soarTime)
        parrot_.setY(std::lerp(glideStart_.y, backNest_.y() - approach, step / soarTime));
    else if (landed_ == soarTime)
        glideStart_.y = parrot_.y();
    else
        parrot_.setY(std::lerp(glideStart_.y, backNest_.y(), (step - soarTime) / (dropTime - soarTime)));
}

void ICT_FlappyParrot::disableInput() {
    parrot_.removeListeners(this);
    flapButton_.removeListeners(this);
}

} // namespace com::games
