/*
 * Sends worms over from the fuller side until both sides are equal or, to lose, one worm further,
 * then presses the done button.
 */
#include "players/Child.h"

namespace players {
namespace {

std::vector<Clip*> wormsSeen(const Child& child, std::string_view where) {
    auto worms = child.scene().series(where);
    std::erase_if(worms, [](const Clip* worm) { return !seen(*worm); });
    return worms;
}

void play(Child& child) {
    child.waitForStart();
    auto fuller = wormsSeen(child, "left");
    auto emptier = wormsSeen(child, "right");
    if (fuller.size() < emptier.size()) fuller.swap(emptier);
    // Each hop narrows the gap by two: 7 against 3 takes 2 hops to reach 5 each, and a third makes
    // it 4 against 6.
    const auto hops = (std::ssize(fuller) - std::ssize(emptier)) / 2 + (child.wantsToWin() ? 0 : 1);
    for (int i = 0; i < hops; ++i) {
        const auto worm = fuller.begin() + child.whim(static_cast<int>(fuller.size()));
        child.tap((*worm)->child("hit"));
        // Keeps the same worm from being picked twice.
        fuller.erase(worm);
    }
    child.waitUntil([&] { return wormsSeen(child, "flight").empty(); });
    child.tap(child.scene().child("doneButton"));
}

const Player player{"WormsEqual", play};

} // namespace
} // namespace players
