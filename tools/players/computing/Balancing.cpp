#include "players/computing/Hands.h"

#include <algorithm>

namespace players {
namespace {

constexpr int reactionFrames = 2;
constexpr double furthestTilt = 30;

/// Tilts against where the dog is heading. To lose, it only watches.
void play(Child& child) {
    Hands hands(child, reactionFrames);
    hands.holdUp();
    const Clip& dog = child.scene().child("dog");
    for (double before = 0;;) {
        const double lean = dog.rotation(), speed = lean - before;
        before = lean;
        hands.lean(child.wantsToWin() ? std::clamp(-0.8 * lean - 5 * speed, -furthestTilt, furthestTilt) : 0);
    }
}

const Player player{"Balancing", play};

} // namespace
} // namespace players
