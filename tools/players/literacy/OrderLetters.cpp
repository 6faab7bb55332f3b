/*
 * Sorts the creatures in view by their letters and drags them in that order to the stumps.
 */
#include "players/Child.h"
#include "players/Reading.h"

#include <algorithm>

namespace players {
namespace {

void play(Child& child) {
    child.waitForStart();
    std::vector<Clip*> creatures = child.scene().series("creature");
    std::erase_if(creatures, [](const Clip* creature) { return !seen(*creature); });
    std::ranges::sort(creatures, {}, [](const Clip* creature) { return readingOf(*creature); });
    // To lose, the last creature changes places with one of the first two, which is never itself
    // when there are three or more.
    if (!child.wantsToWin()) std::swap(creatures[child.whim(2)], creatures.back());
    const std::vector<Clip*> stumps = child.scene().series("stump");
    for (std::size_t i = 0; i < creatures.size(); ++i) {
        const Clip& creature = *creatures[i];
        // Sets the feet, not the origin, on the stump: with the bottom at 40, a stump at height
        // 300 puts the origin at 260.
        const Point feet{0, creature.localBounds().bottom()};
        child.drag(creature, stumps[i]->localToStage() - feet);
    }
}

const Player player{"OrderLetters", play};

} // namespace
} // namespace players
