/*
 * Adds up how fast the device turns and throws off a group of monsters each time the sum passes a
 * threshold. setUp() deals the monsters into numbered groups, and `shakeCount_` says which goes
 * next. playFrame() feels for shakes only while some are still to be thrown, and moves the thrown
 * ones until they are hidden. Praise comes with the last throw, but the turn is won only when no
 * monster is visible.
 */
#include "com/games/computing/ICT_ShakingMonsters.h"

#include "com/games/Draws.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace com::games {
namespace {

using common::Movement;
using tools::Tools;

/// A shake is readings, in radians a second, that add up to more than this within so many frames: about a second of
/// rocking 20 degrees to either side twice a second.
constexpr double shakeThreshold = 30;
constexpr std::size_t shakeFrames = 20;

constexpr double middleX = 400;
constexpr double goneY = 700;
constexpr std::array screams{"Scream3", "Scream4", "Scream6"};

// Absolute values make rocking to and fro add up instead of cancelling out.
double turningSpeed(const Movement& movement) {
    if (movement.yaw == Movement::noReading) return 0;
    return std::abs(movement.yaw) + std::abs(movement.pitch) + std::abs(movement.roll);
}

} // namespace

ICT_ShakingMonsters::ICT_ShakingMonsters(const Symbol& symbol) : MotionActivity(symbol) {
    stop();
}

void ICT_ShakingMonsters::setUp() {
    gotoAndStop(level() + 1);
    shakeArray_.clear();
    monsters_.clear();
    for (Clip* clip : series("monster_")) {
        clip->gotoAndStop(1);
        monsters_.push_back({clip, 10 + Tools::rand(10), Tools::rand(10) * (clip->x() < middleX ? -1 : 1)});
    }
    drawGroups((level() + 1) * 3);
}

/// The groups fill in order, so the last ones may stay empty.
void ICT_ShakingMonsters::drawGroups(int shakeTarget) {
    const int count = static_cast<int>(monsters_.size());
    // Rounded up, so `shakeTarget` is the most shakes needed. Ten monsters and a target of 6 give
    // (10 + 5) / 6 = 2 a group, and the fifth shake throws the last.
    const int perGroup = (count + shakeTarget - 1) / shakeTarget;
    int placed = 0;
    for (int index : draw::permutation(count)) monsters_[index].shakeNum = placed++ / perGroup;
}

void ICT_ShakingMonsters::playFrame() {
    if (!allThrown() && feelShake()) updateShake();
    for (Monster& monster : monsters_)
        if (monster.thrown && monster.clip->visible()) fall(monster);
    if (std::ranges::any_of(monsters_, &Clip::visible, &Monster::clip)) return;
    stopPlay();
    finish(true);
}

bool ICT_ShakingMonsters::feelShake() {
    // A frame without a reading counts as 0 and still pushes old ones out. At 2 a frame, fifteen
    // frames only reach 30, and the sixteenth makes the shake.
    shakeArray_.push_back(turningSpeed(movement()));
    if (shakeArray_.size() > shakeFrames) shakeArray_.pop_front();
    if (std::accumulate(shakeArray_.begin(), shakeArray_.end(), 0.0) <= shakeThreshold) return false;
    // Without this the same readings would throw another group on the next frame.
    shakeArray_.clear();
    return true;
}

void ICT_ShakingMonsters::updateShake() {
    for (Monster& monster : monsters_)
        if (monster.shakeNum == shakeCount_) fling(monster);
    ++shakeCount_;
    child("washing").gotoAndPlay("flap");
    if (!allThrown()) return;
    praise();
    child("audience").gotoAndStop("celebrate");
}

void ICT_ShakingMonsters::fling(Monster& monster) {
    playSound(draw::oneOf(screams));
    monster.thrown = true;
    monster.clip->gotoAndPlay(numbered("reward", Tools::rand(2)));
    monster.clip->raise();
}

void ICT_ShakingMonsters::fall(Monster& monster) {
    Clip& clip = *monster.clip;
    // Up is negative here. A `yVelocity` of 12 lifts the monster by 12, then 11, and so on to 0,
    // after which it drops ever faster.
    clip.moveBy(monster.xVelocity, -monster.yVelocity);
    clip.setRotation(clip.rotation() + monster.xVelocity / 2.0);
    --monster.yVelocity;
    if (clip.y() <= goneY) return;
    clip.gotoAndStop(1);
    clip.hide();
}

bool ICT_ShakingMonsters::allThrown() const {
    return std::ranges::all_of(monsters_, &Monster::thrown);
}

} // namespace com::games
