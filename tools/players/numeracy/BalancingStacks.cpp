/*
 * Adds up the objects stacked on all the men and looks for the button with the total: stacks of 2
 * and 3 need the 5.
 */
#include "players/Child.h"

namespace players {
namespace {

void play(Child& child) {
    child.waitForStart();
    int total = 0;
    for (const Clip* man : child.scene().series("man")) total += std::ssize(picturesIn(*man, "numeracy/stack-objects"));
    child.tap(child.choose(child.scene().series("num"), [&](const Clip& button) { return numberIn(button) == total; }));
}

const Player player{"BalancingStacks", play};

} // namespace
} // namespace players
