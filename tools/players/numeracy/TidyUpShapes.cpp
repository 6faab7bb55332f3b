/*
 * Looks for the box whose label names the kind of shape that lies on the seesaw.
 */
#include "players/Child.h"

namespace players {
namespace {

std::string partShown(const Clip& clip, const std::string& prefix) {
    const std::string start = "numeracy/sorting-shapes#" + prefix;
    return pictureNamesIn(clip, start).at(0).substr(start.size());
}

void play(Child& child) {
    child.waitForStart();
    const std::string shape = partShown(child.scene().child("seesaw"), "");
    // The added dash makes the label match a whole word: "star" fits "star-1" but not
    // "starfish-1".
    child.tap(child.choose(child.scene().series("box"),
                           [&](const Clip& box) { return shape.starts_with(partShown(box, "label-") + '-'); }));
}

const Player player{"TidyUpShapes", play};

} // namespace
} // namespace players
