/*
 * Reads the shape on the person's card and taps the sign slot that shows the same one.
 */
#include "players/Child.h"

namespace players {
namespace {

std::string shapeIn(const Clip& clip) {
    // Throws if the clip shows no flat shape, so the card and the slots must show theirs by now.
    return pictureNamesIn(clip, "computing/flat-shapes").at(0);
}

void play(Child& child) {
    child.waitForStart();
    const std::string card = shapeIn(child.scene().child("person1"));
    child.tap(child.choose(child.scene().child("sign").series("shape", 1),
                           [&](const Clip& slot) { return shapeIn(slot) == card; }));
}

const Player player{"ShapeCannon", play};

} // namespace
} // namespace players
