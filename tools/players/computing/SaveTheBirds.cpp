#include "players/Child.h"

#include <algorithm>

namespace players {
namespace {

/// Takes the birds in the order that the car comes to them, a leisurely second for each.
void play(Child& child) {
    child.waitForStart();
    std::vector<Clip*> birds = child.scene().series("bird");
    std::erase_if(birds, [](const Clip* bird) { return !seen(*bird); });
    if (!child.wantsToWin()) birds.erase(birds.begin() + child.whim(static_cast<int>(birds.size())));
    std::ranges::sort(birds, {}, &Clip::x);
    for (const Clip* bird : birds) {
        child.wait(8);
        child.press(*bird);
        child.moveTo({bird->x(), 200}, 6);
        child.waitUntil([&] { return child.scene().child("car").bounds().right() > bird->x() + 40; });
        child.release();
    }
}

const Player player{"SaveTheBirds", play};

} // namespace
} // namespace players
