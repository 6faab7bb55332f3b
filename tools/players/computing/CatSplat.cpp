#include "players/Child.h"

namespace players {
namespace {

/// Gives the cat time to come right up after its board has been spotted.
constexpr int reactionTime = 6;

void play(Child& child) {
    child.waitForStart();
    const char* wanted = child.wantsToWin() ? "computing/rooftops#board-tick" : "computing/rooftops#board-cross";
    // A cat tapped once is not tapped again while it still holds up the same board.
    const Clip* tapped = nullptr;
    for (;; child.wait())
        for (const Clip* hole : child.scene().series("hole")) {
            const bool showsWanted = !picturesIn(*hole, wanted).empty();
            if (hole == tapped && !showsWanted) tapped = nullptr;
            if (!showsWanted || hole == tapped) continue;
            child.wait(reactionTime);
            child.tap(hole->localToStage({0, -60}));
            tapped = hole;
        }
}

const Player player{"CatSplat", play};

} // namespace
} // namespace players
