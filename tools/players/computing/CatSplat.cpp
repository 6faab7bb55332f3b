#include "players/Child.h"

namespace players {
namespace {

/// Gives the cat time to come right up after its board has been spotted.
constexpr int reactionTime = 6;

void play(Child& child) {
    child.waitForStart();
    const char* wanted = child.wantsToWin() ? "computing/rooftops#board-tick" : "computing/rooftops#board-cross";
    for (;; child.wait())
        for (const Clip* hole : child.scene().series("hole")) {
            if (picturesIn(*hole, wanted).empty()) continue;
            child.wait(reactionTime);
            child.tap(hole->localToStage({0, -60}));
        }
}

const Player player{"CatSplat", play};

} // namespace
} // namespace players
