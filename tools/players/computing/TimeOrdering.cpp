#include "players/Child.h"

namespace players {
namespace {

/// Which moment of its story a card shows, from 1.
int momentOn(const Clip& card) {
    return pictureNamesIn(card, "computing/sequences").at(0).back() - '0';
}

const Clip& cardShowing(const Clip& scene, int moment) {
    for (const Clip* card : scene.series("option_"))
        if (seen(*card) && momentOn(*card) == moment) return *card;
    throw Error(numbered("No card shows moment ", moment));
}

void play(Child& child) {
    child.waitForStart();
    const auto easels = child.scene().series("easel_");
    for (const Clip* easel : easels) {
        const int place = textIn(*easel).at(0) - '0';
        // The second and third changed over is wrong even where a story may run backwards or round.
        const bool slips = !child.wantsToWin() && place == 2;
        child.drag(cardShowing(child.scene(), slips ? 3 : place), easel->localToStage());
        if (slips) return;
    }
}

const Player player{"TimeOrdering", play};

} // namespace
} // namespace players
