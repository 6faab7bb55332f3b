/*
 * Presses the cloth down and draws it towards the nearest splat, frame by frame, until none is
 * left. A losing child lets go after 12 frames at most.
 */
#include "players/Child.h"

#include <algorithm>

namespace players {
namespace {

/// Units a frame: three seconds from one side of the window to the other.
constexpr double pace = 15;

std::optional<Point> nearestSplat(const Child& child, Point hand) {
    // Stays empty when no splat is left, which ends the wiping.
    std::optional<Point> nearest;
    for (const Picture* splat : picturesIn(child.scene(), "computing/house-front#splat"))
        if (const Point spot = splat->localToStage(); !nearest || distance(hand, spot) < distance(hand, *nearest))
            nearest = spot;
    return nearest;
}

void play(Child& child) {
    child.listenTo("I37_InstructionSound");
    Point hand = child.scene().child("cloth").localToStage();
    child.press(hand);
    for (int frames = 0; child.wantsToWin() || frames < 12; ++frames) {
        const auto splat = nearestSplat(child, hand);
        if (!splat) break;
        // Moves 15 units at most: a splat 60 away gives 15 / 60, a quarter of the way, while one
        // 10 away gives 15 / 15 and is reached exactly. The max also avoids dividing by zero when
        // the hand is already there.
        hand = hand + (*splat - hand) * (pace / std::max(pace, distance(hand, *splat)));
        child.moveTo(hand);
    }
    child.release();
}

const Player player{"WindowWiping", play, Loses::ByTimeOut};

} // namespace
} // namespace players
