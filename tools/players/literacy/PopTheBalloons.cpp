/*
 * Finds the character with the wanted letter and taps its letter after a pause of varying length.
 */
#include "players/Child.h"
#include "players/Reading.h"

namespace players {
namespace {

void play(Child& child) {
    child.waitForStart();
    const std::string wanted = readingOf(child.scene().child("letter"));
    const Clip& character =
        child.choose(child.scene().series("char"), [&](const Clip& each) { return readingOf(each) == wanted; });
    child.wait(child.whim(40));
    // The place is read after the pause, so the tap still lands if the character has moved
    // meanwhile.
    child.tap(character.child("letter").localToStage());
}

const Player player{"PopTheBalloons", play};

} // namespace
} // namespace players
