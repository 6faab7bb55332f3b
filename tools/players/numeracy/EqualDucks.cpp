/*
 * Watches the ducks and taps the tick once the two ponds hold equally many or, to lose, once they
 * do not.
 */
#include "players/Child.h"

namespace players {
namespace {

bool pondsAreLevel(const Clip& scene) {
    int lead = 0;
    // Ducks left of 400 add one and the rest take one away, so 3 against 2 gives 1. Two empty
    // ponds are level.
    for (const Picture* duck : picturesIn(scene, "numeracy/duck-ponds#swimming"))
        lead += duck->localToStage().x < 400 ? 1 : -1;
    return lead == 0;
}

void play(Child& child) {
    const Clip& scene = child.scene();
    child.waitUntil([&] { return child.hasHeard("Quack1") || child.hasHeard("Quack2"); });
    child.waitUntil([&] {
        // Ducks that are flying or landing are in neither count, so it waits until there are none.
        const bool settled = picturesIn(scene, "numeracy/duck-ponds#flying").empty() &&
                             picturesIn(scene, "numeracy/duck-ponds#landing").empty();
        return settled && pondsAreLevel(scene) == child.wantsToWin();
    });
    child.tap(scene.child("tick"));
}

const Player player{"EqualDucks", play};

} // namespace
} // namespace players
