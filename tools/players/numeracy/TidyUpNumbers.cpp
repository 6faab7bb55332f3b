/*
 * Reads the number on the seesaw and looks for the box with exactly that many dots.
 */
#include "players/Child.h"

namespace players {
namespace {

void play(Child& child) {
    child.waitForStart();
    const int number = numberIn(child.scene().child("seesaw"));
    child.tap(child.choose(child.scene().series("box"), [&](const Clip& box) {
        return std::ssize(picturesIn(box, "numeracy/seesaw#dot")) == number;
    }));
}

const Player player{"TidyUpNumbers", play};

} // namespace
} // namespace players
