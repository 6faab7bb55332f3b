/*
 * Holds the hands up and shakes them while the child wants to win, else leaves them still.
 */
#include "players/computing/Hands.h"

namespace players {
namespace {

void play(Child& child) {
    Hands hands(child);
    hands.holdUp();
    while (child.wantsToWin()) hands.shake();
}

const Player player{"ShakingMonsters", play, Loses::ByTimeOut};

} // namespace
} // namespace players
