/*
 * Counts the walkers as they come into view until the answers appear, then looks for the tile with
 * that count.
 */
#include "players/Child.h"

#include <algorithm>

namespace players {
namespace {

int walkersInView(const Clip& scene) {
    const auto walkers = scene.child("blobsIn").series("walker");
    return static_cast<int>(std::ranges::count_if(walkers, [](const Clip* walker) { return seen(*walker); }));
}

void play(Child& child) {
    const auto answers = child.scene().series("answer");
    int counted = 0;
    for (int before = 0; !seen(*answers.front()); child.wait()) {
        const int now = walkersInView(child.scene());
        // Only a rise adds to the count: 1, 2, 1 and 2 in view add 1, 1, 0 and 1, which makes 3.
        counted += std::max(0, now - before);
        before = now;
    }
    child.listenTo("I28_Instruct2");
    child.tap(child.choose(answers, [&](const Clip& tile) { return numberIn(tile) == counted; }));
}

const Player player{"HowManyAtHome", play};

} // namespace
} // namespace players
