// Order height and Order size are played alike.
#include "players/Child.h"

#include <algorithm>

namespace players {
namespace {

/// Measures each creature by the picture of its body, and fills the row from the left.
void putInOrder(Child& child, std::string_view body, bool biggestFirst) {
    child.waitForStart();
    std::vector<Clip*> creatures = child.scene().series("creature");
    std::ranges::sort(creatures, {},
                      [&](const Clip* each) { return picturesIn(*each, body).at(0)->stageBounds().height; });
    if (biggestFirst) std::ranges::reverse(creatures);
    if (!child.wantsToWin()) std::swap(creatures[1], creatures[2]);

    std::vector<Clip*> places = child.scene().series("answer");
    std::ranges::sort(places, {}, &Clip::x);
    for (std::size_t i = 0; i < creatures.size(); ++i) child.drag(*creatures[i], places[i]->localToStage());
}

const Player byHeight{"OrderHeight", [](Child& child) { putInOrder(child, "computing/giraffes#body", true); }};
const Player bySize{"OrderSize", [](Child& child) { putInOrder(child, "computing/owls#body", false); }};

} // namespace
} // namespace players
