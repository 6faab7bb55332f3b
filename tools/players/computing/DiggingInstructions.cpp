/*
 * Follows the cards' arrows and numbers from the dog's mat to the end of the trail and taps there.
 * The route is worked out in full before the first tap.
 */
#include "players/Child.h"
#include "players/computing/DiggingTrail.h"

namespace players {
namespace {

void play(Child& child) {
    child.waitForStart();
    const std::vector<Point> ends = legEnds(child.scene());
    // The wrong tap goes to area1_1, unless the trail ends there, when area6_7 takes its place.
    if (!child.wantsToWin()) {
        const Point corner = child.scene().child("area1_1").localToStage();
        const bool onTheTrail = distance(corner, ends.back()) < 1;
        return child.tap(child.scene().child(onTheTrail ? "area6_7" : "area1_1"));
    }
    // Half the time the child goes straight to the end, and otherwise taps the end of each leg on
    // the way.
    if (child.whim(2) == 0) return child.tap(ends.back());
    for (const Point end : ends) child.tap(end);
}

const Player player{"DiggingInstructions", play};

} // namespace

std::vector<Point> legEnds(const Clip& scene) {
    // Areas one step apart both ways give the width of a column as x and the height of a row as y.
    const Point pitch = scene.child("area2_2").position() - scene.child("area1_1").position();
    Point spot = picturesIn(scene, "computing/sand-heaps#mat").at(0)->localToStage();
    std::vector<Point> ends;
    for (const Clip* card : scene.series("button", 1))
        for (const Picture* arrow : picturesIn(*card, "computing/sand-heaps#arrow")) {
            // Mapping two points of the arrow to the stage gives its direction however it has been
            // turned. With a pitch of 80 by 60, a heading of (0, 1) and a 3 on the card, the spot
            // moves down 180.
            const Point heading = arrow->localToStage({1, 0}) - arrow->localToStage();
            spot = spot + Point{heading.x * pitch.x, heading.y * pitch.y} * numberIn(*card);
            ends.push_back(spot);
        }
    return ends;
}

} // namespace players
