/*
 * Looks for the island on which as many penguins stand as the number shown, and taps it.
 */
#include "players/Child.h"

#include <algorithm>

namespace players {
namespace {

void play(Child& child) {
    child.waitForStart();
    const int wanted = numberIn(child.scene());
    const auto penguins = picturesIn(child.scene(), "numeracy/islands#penguin");
    const Clip& island = child.choose(child.scene().series("island"), [&](const Clip& each) {
        // A penguin stands on an island if its origin lies within the island's shape, not merely
        // within its bounds.
        const auto standsOnIt = [&](const Picture* penguin) { return each.shapeContains(penguin->localToStage()); };
        return std::ranges::count_if(penguins, standsOnIt) == wanted;
    });
    child.tap(island.position());
}

const Player player{"IslandNumerals", play};

} // namespace
} // namespace players
