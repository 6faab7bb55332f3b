/*
 * Taps the door when the creature is near it to win, or far from it to lose.
 */
#include "players/Child.h"

#include <cmath>

namespace players {
namespace {

constexpr int reactionTime = 3;

void play(Child& child) {
    child.waitForStart();
    const Clip& door = child.scene().child("door");
    const Clip& monster = child.scene().child("creature.creature");
    const auto fromDoor = [&] { return std::abs(monster.localToStage().x - door.x()); };
    while (!child.wantsToWin()) {
        // A losing child keeps tapping, but only with the creature more than 250 units off.
        child.waitUntil([&] { return fromDoor() > 250; });
        child.tap(door);
    }
    child.waitUntil([&] { return fromDoor() < 70; });
    // The tap comes three frames after the creature is first found within 70 units.
    child.wait(reactionTime);
    child.tap(door);
}

const Player player{"ThrowingPies", play};

} // namespace
} // namespace players
