/*
 * Passes mangoes from whichever plate has too many to the other, one at a time and counting again
 * after each, then presses the done button.
 */
#include "players/Child.h"

namespace players {
namespace {

std::vector<const Picture*> mangoesOn(const Clip& plate) {
    return picturesIn(plate, "numeracy/meals#mango");
}

void passOne(Child& child, const Clip& from, const Clip& to) {
    const auto mangoes = mangoesOn(from);
    // The picture is only what is seen of a mango; the node that holds it is what gets dragged.
    child.drag(*mangoes.at(child.whim(static_cast<int>(mangoes.size())))->parent(), to.localToStage());
}

void play(Child& child) {
    child.waitForStart();
    const Clip& his = child.scene().child("mrPurple.plate");
    const Clip& hers = child.scene().child("mrsPurple.plate");
    const int hisWish = numberIn(child.scene().child("thoughtBubble1"));
    const int herWish = numberIn(child.scene().child("thoughtBubble2"));
    // To lose, passing stops one mango early: a plate of 5 with a wish for 3 ends at 4.
    const int spare = child.wantsToWin() ? 0 : 1;
    while (std::ssize(mangoesOn(his)) > hisWish + spare) passOne(child, his, hers);
    while (std::ssize(mangoesOn(hers)) > herWish + spare) passOne(child, hers, his);
    child.tap(child.scene().child("doneButton"));
}

const Player player{"FeedPurples2", play};

} // namespace
} // namespace players
