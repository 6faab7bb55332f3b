/*
 * Counts the oranges exactly, then accepts any answer that lies close enough to that count.
 */
#include "players/Child.h"

#include <cstdlib>

namespace players {
namespace {

void play(Child& child) {
    child.waitForStart();
    const auto oranges = std::ssize(picturesIn(child.scene(), "numeracy/market#orange"));
    const Clip& eye = child.scene().child("curtain_button");
    child.waitUntil([&] { return seen(eye); });
    // About one time in three it also taps the button, and goes on once that is in view.
    if (child.whim(3) == 0) {
        child.tap(eye);
        child.waitUntil([&] { return seen(eye); });
    }
    child.wait(12);
    const auto answers = child.scene().series("answer");
    // The gap between two neighbouring answers is the leeway: with answers 10 apart, 34 oranges
    // allow both 30 and 40.
    const int step = numberIn(*answers[4]) - numberIn(*answers[3]);
    child.tap(child.choose(answers, [&](const Clip& tile) { return std::abs(numberIn(tile) - oranges) <= step; }));
}

const Player player{"PileEstimate", play};

} // namespace
} // namespace players
