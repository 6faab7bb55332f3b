#include "players/computing/Hands.h"

#include <cmath>

namespace players {
namespace {

/// A quarter turn in a little under a second.
constexpr double degreesAFrame = 9;

const Clip* whicheverShows(const Clip& scene, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (seen(scene.child(name))) return &scene.child(name);
    return nullptr;
}

/// The character hangs like a plumb line, so the device goes the other way. To lose, the child holds it still.
void play(Child& child) {
    Hands hands(child);
    hands.holdUp();
    const Clip& character = *whicheverShows(child.scene(), {"monkey", "monster", "pinkman"});
    for (double wheel = 0; child.wantsToWin(); hands.lean(wheel)) {
        const Clip* outline = whicheverShows(child.scene(), {"outlineA", "outlineB", "outlineC"});
        const double gap = outline ? std::remainder(outline->rotation() - character.rotation(), 360) : 0;
        if (gap != 0) wheel -= std::copysign(degreesAFrame, gap);
    }
}

const Player player{"Rotating", play, Loses::ByTimeOut};

} // namespace
} // namespace players
