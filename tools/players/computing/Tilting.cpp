/*
 * Holds the hands up and goes on leaning them, to the side where the rolling thing belongs or, to
 * lose, to the other.
 */
#include "players/computing/Hands.h"

namespace players {
namespace {

void play(Child& child) {
    Hands hands(child, 4);
    hands.holdUp();
    const Clip& item = child.scene().child("rollingObj");
    const Clip& leftSign = child.scene().child("mangoSign");
    for (;;) {
        const bool belongsLeft = pictureNamesIn(item) == pictureNamesIn(leftSign);
        // An item that matches the left sign gets -15 to win and 15 to lose; one that does not
        // match gets the reverse.
        hands.lean(belongsLeft == child.wantsToWin() ? -15 : 15);
    }
}

const Player player{"Tilting", play};

} // namespace
} // namespace players
