#include "players/Child.h"

#include <algorithm>
#include <cmath>

namespace players {
namespace {

/// Whether any writing under a node is mirrored or turned.
bool looksWrong(const Node& node) {
    if (const Clip* clip = node.asClip())
        return std::ranges::any_of(clip->children(), [](const auto& each) { return looksWrong(*each); });
    const Matrix held = node.stageMatrix();
    return !textIn(node).empty() && (held.a <= 0 || held.d <= 0 || std::abs(held.b) > 0.1);
}

std::vector<Clip*> bubblesIn(const Clip& scene) {
    std::vector<Clip*> bubbles;
    for (const auto& each : scene.children())
        if (!picturesIn(*each, "numeracy/bathroom#bubble").empty()) bubbles.push_back(each->asClip());
    return bubbles;
}

const Clip& oddOneOut(const Clip& scene) {
    const bool amongPictures = !picturesIn(scene, "things/words").empty();
    std::vector<Clip*> odd = bubblesIn(scene);
    std::erase_if(odd, [&](Clip* each) { return amongPictures ? textIn(*each).empty() : !looksWrong(*each); });
    if (odd.size() != 1) throw Error("There is not just one odd bubble");
    return *odd[0];
}

void play(Child& child) {
    child.waitForStart();
    const Clip& odd = oddOneOut(child.scene());
    for (;; child.wait())
        for (const Clip* bubble : bubblesIn(child.scene())) {
            // The bubbles move on between the press and the release, so it aims well inside one and clear of the other.
            const Point aim =
                bubble->position() + (bubble->position() - odd.position()) *
                                         (40 / std::max(1.0, distance(bubble->position(), odd.position())));
            const bool suits = child.wantsToWin() ? bubble == &odd : distance(aim, odd.position()) > 105;
            if (suits && Rect{0, 70, 800, 430}.contains(aim)) return child.tap(aim);
        }
}

const Player player{"NumeralBubbles", play};

} // namespace
} // namespace players
