/*
 * Moves a chicken sideways by a speed that builds on the previous frame's, and ends the walk in a
 * crash or an arrival. A monster's touch or the left edge is a crash; reaching the goal starts a
 * short finale in which flyAway lifts the monsters before the win. monsters_ is filled in setUp
 * and emptied by removeMonsters, after which the loops and overlap tests over it find nothing.
 */
#include "com/games/computing/ICT_CarTilting.h"

#include "com/games/computing/RollingSpeed.h"

namespace com::games {
namespace {

constexpr int secondMonsterStart = 45;
constexpr double walkingSpeed = 2;
constexpr double leftEdge = -50;
constexpr int finaleFrames = 20;
constexpr double risingSpeed = 20;

} // namespace

void ICT_CarTilting::setUp() {
    // Has to come before the lookup of the monsters, which belong to the level's frame.
    gotoAndStop(level() + 1);
    chicken_.gotoAndStop(1);
    monsters_ = series("monster");
    monsters_[0]->gotoAndStop(1);
    monsters_[1]->gotoAndStop(level() == EASY ? 1 : secondMonsterStart);
}

void ICT_CarTilting::beginPlay() {
    for (Clip* monster : monsters_) monster->play();
}

void ICT_CarTilting::update() {
    MotionActivity::update();
    flyAway();
}

void ICT_CarTilting::playFrame() {
    walk();
    roar();
    if (hasCrashed()) {
        // Leaving by the left edge is a crash without a bump. The test needs the monsters, so it
        // precedes their removal.
        if (touchesMonster()) {
            child("bump").setPosition(chicken_.position() + Point{0, -50});
            child("bump").gotoAndPlay(bumpLabel);
        }
        chicken_.gotoAndStop(1);
        removeMonsters();
        crash();
    } else if (chicken_.x() >= goal) {
        arrive();
    }
}

void ICT_CarTilting::walk() {
    speed_ = rollingSpeed(speed_, tilt());
    chicken_.moveBy(speed_, 0);
    // Slower than this the chicken still moves, but its walk is not animated.
    if (std::abs(speed_) > walkingSpeed)
        chicken_.play();
    else
        chicken_.stop();
}

// At the easiest level the two are in step, so the first speaks for both.
void ICT_CarTilting::roar() {
    if (std::ranges::count(monsters_, roarFrame, &Clip::currentFrame) > 0) playSound("CarTiltRoar");
}

bool ICT_CarTilting::hasCrashed() const {
    return touchesMonster() || chicken_.x() < leftEdge;
}

bool ICT_CarTilting::touchesMonster() const {
    const Clip& hitBox = chicken_.child("hitBox");
    return std::ranges::any_of(monsters_, [&](const Clip* monster) { return hitBox.overlaps(*monster); });
}

void ICT_CarTilting::arrive() {
    stopPlay();
    praise();
    chicken_.gotoAndStop(1);
    child("chicks").gotoAndPlay("welcome");
    for (Clip* monster : monsters_) monster->gotoAndPlay(flyAwayLabel);
    waitForFinish_.start(finaleFrames);
}

void ICT_CarTilting::flyAway() {
    // Ticks before running() is asked, so the last frame of the finale removes the monsters and
    // the earlier ones raise them.
    if (waitForFinish_.tick()) {
        removeMonsters();
        finish(true);
    } else if (waitForFinish_.running()) {
        for (Clip* monster : monsters_) monster->moveBy(0, -risingSpeed);
    }
}

void ICT_CarTilting::removeMonsters() {
    for (Clip* monster : monsters_) {
        monster->stop();
        monster->removeFromParent();
    }
    monsters_.clear();
}

} // namespace com::games
