#include "players/Child.h"

namespace players {
namespace {

/// The animal of the hindmost picture: "…#cow-body" and "…#cow-head" both give "…#cow".
std::string animalIn(const Clip& clip) {
    const std::string name = pictureNamesIn(clip, "computing/roundabout-animals").at(0);
    return name.substr(0, name.rfind('-'));
}

void play(Child& child) {
    child.waitForStart();
    const Clip& body = child.scene().child("body");
    const Clip& head = child.choose(child.scene().series("head", 1),
                                    [&](const Clip& each) { return animalIn(each) == animalIn(body); });
    child.drag(head, body.child("item.gap").localToStage());
}

const Player player{"HeadsUp", play};

} // namespace
} // namespace players
