/*
 * Compares two stacks and looks for the one with more elephants.
 */
#include "players/Child.h"

#include <algorithm>

namespace players {
namespace {

auto elephantsIn(const Clip& stack) {
    return picturesIn(stack, "numeracy/savannah#elephant").size();
}

void play(Child& child) {
    child.waitForStart();
    const std::vector<Clip*> stacks = child.scene().series("stack", 1);
    const auto fewer = std::min(elephantsIn(*stacks[0]), elephantsIn(*stacks[1]));
    // With 3 and 5 elephants, fewer is 3 and only the 5 exceeds it; equal stacks would leave no
    // right answer.
    child.tap(child.choose(stacks, [&](const Clip& stack) { return elephantsIn(stack) > fewer; }));
}

const Player player{"ElephantShooting", play};

} // namespace
} // namespace players
