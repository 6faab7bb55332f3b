/*
 * Counts the worms in the whole scene by their heads, one to a worm, and looks for the answer with
 * that number.
 */
#include "players/Child.h"

namespace players {
namespace {

void play(Child& child) {
    child.waitForStart();
    const auto worms = std::ssize(picturesIn(child.scene(), "cast/worm#head"));
    const auto answers = child.scene().child("answers").series("answer_");
    child.tap(child.choose(answers, [&](const Clip& tile) { return numberIn(tile) == worms; }));
}

const Player player{"WormsTotal", play};

} // namespace
} // namespace players
