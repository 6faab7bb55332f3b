/*
 * Turns the world by dragging a character round its centre until everyone is under the sky that
 * suits their outfit, then taps the done button. To lose, it taps the button without turning
 * anything.
 */
#include "players/Child.h"

#include <algorithm>

namespace players {
namespace {

bool dressedForItsSky(const Clip& creature, const Clip& scene) {
    const std::string outfit = pictureNamesIn(creature, "computing/world-outfits").back();
    // An outfit and its sky share the part of the picture's name from the # on, and the mask of
    // the sky's parent marks out where that sky lies.
    const auto skies = picturesIn(scene, "computing/world-skies" + outfit.substr(outfit.find('#')));
    return skies.at(0)->parent()->mask()->boxContains(creature.localToStage());
}

/// Carries the first character round to where the next one is.
void turnOneSeat(Child& child, const Clip& world) {
    const auto creatures = world.series("creature");
    const Point centre = world.localToStage();
    const Point seat = creatures[0]->localToStage() - centre;
    // One seat is a full circle shared among the characters, so three give 120 degrees. Two give
    // 180, where either direction will do.
    const double degrees = (child.whim(2) == 0 && creatures.size() == 2 ? -360.0 : 360.0) / std::ssize(creatures);
    child.press(centre + seat);
    // A child's turn is never exact.
    const double slip = child.whim(41) - 20;
    // Six short moves follow the arc instead of cutting across it. Each is worked out from the
    // starting seat, so with 120 degrees and a slip of 10 the third is at 65.
    for (int step = 1; step <= 6; ++step)
        child.moveTo(centre + Pose().turned((degrees + slip) * step / 6).matrix().map(seat));
    child.release();
    child.wait(3);
}

void play(Child& child) {
    child.waitForStart();
    const Clip& world = child.scene().child("everything.world");
    const auto suited = [&](const Clip* creature) { return dressedForItsSky(*creature, child.scene()); };
    // A losing child leaves the world as it stands, so the starting position has to be wrong.
    if (std::ranges::any_of(world.series("creature"), suited)) throw Error("Someone starts under the right sky");
    if (child.wantsToWin())
        while (!std::ranges::all_of(world.series("creature"), suited)) turnOneSeat(child, world);
    child.tap(child.scene().child("everything.doneButton"));
}

const Player player{"Seasons", play};

} // namespace
} // namespace players
