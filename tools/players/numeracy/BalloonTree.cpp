/*
 * Taps the balloons from the smallest number upwards until none hangs, looking afresh at the tree
 * for each tap.
 */
#include "players/Child.h"

#include <algorithm>

namespace players {
namespace {

std::vector<Clip*> stillHanging(const Clip& scene) {
    std::vector<Clip*> balloons = scene.series("balloon");
    // A balloon clip may outlast its picture, so it counts as hanging only while it shows one.
    std::erase_if(balloons, [](Clip* each) { return picturesIn(*each, "numeracy/blossom-tree#balloon").empty(); });
    return balloons;
}

void play(Child& child) {
    constexpr int landingFrames = 6;
    child.waitForStart();
    // Playing wrong, it may get the first one right.
    for (bool first = child.whim(2) == 0;; first = false) {
        const std::vector<Clip*> balloons = stillHanging(child.scene());
        if (balloons.empty()) return;
        const Clip* smallest = std::ranges::min(balloons, {}, [](Clip* each) { return numberIn(*each); });
        // Compares the clips themselves and not their numbers, so exactly one balloon is the right
        // one.
        child.tap(first ? *smallest : child.choose(balloons, [&](const Clip& each) { return &each == smallest; }));
        // Without this wait the next round could find the same balloon still hanging and tap it
        // again.
        child.waitUntil([&] { return stillHanging(child.scene()).size() < balloons.size(); });
        child.wait(landingFrames);
    }
}

const Player player{"BalloonTree", play};

} // namespace
} // namespace players
