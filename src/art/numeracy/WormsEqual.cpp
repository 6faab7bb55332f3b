// Worms equal: two brimming buckets on the floor of a greenhouse.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/controls/Controls.h"
#include "art/numeracy/Paddlers.h"
#include "art/things/Effects.h"
#include "com/games/numeracy/NUM_WormsEqual.h"
#include "com/ui/elements/CustomButton.h"
#include "com/ui/elements/CustomClickable.h"

namespace art {
namespace {

using Rules = com::games::NUM_WormsEqual;
using com::common::Flight3Clip;
using paddlers::Mood;

// Indexed by side, like bucketColours and flightEnds, so Flight3Clip::left must be 0 and right 1;
// addHop also counts on this when it takes 1 - side for the opposite bucket.
constexpr std::array<Point, 2> buckets{{{200, 302}, {600, 302}}};
constexpr std::array bucketColours{colour::red, colour::yellow};
// Adds up to 20 slots, which Rules::slotCount must not exceed.
constexpr std::array slotsInRow{3, 4, 5, 5, 3};
constexpr double slotSize = 64;

/// A flight to the left and one to the right end off the resting place by so much, and tilted by so many degrees.
constexpr std::array<Pose, 2> flightEnds{at(0, -50).turned(-40), at(-40, -50).turned(40)};

// Takes whole rows off the slot number until the rest falls inside one. Slot 8 loses 3, then 4,
// which leaves index 1 in row 2, at a y offset of -122 + 2 * 64 = 6 from the bucket. A slot of 20
// or more runs past the last row, where at() throws.
Point slotPlace(int side, int slot) {
    int row = 0;
    while (slot >= slotsInRow.at(row)) slot -= slotsInRow[row++];
    return buckets[side] + Point{spread(slot, slotsInRow[row], slotSize, 0), -122 + row * slotSize};
}

/// At rest, a worm faces the other bucket.
Pose facing(int side) {
    return side == Flight3Clip::left ? Pose{} : Pose{}.flipped();
}

// Ripples cover the idle and celebration frames only, so this adds none to the hop. The
// celebration holds each worm pose for two frames, 0 and 1 showing pose 0 and 2 and 3 pose 1,
// while the step changes on every frame.
void addResting(Symbol& clip, int side) {
    const int idle = Rules::idleFrame[side], dance = Rules::celebrationFrame[side];
    constexpr std::array<Pose, Rules::celebrationPoses> steps{at(0, 0).stretched(1.1, 0.88), at(0, -14).turned(-10),
                                                              at(0, -22), at(0, -10).turned(10)};
    clip.place(paddlers::ripple(), during(idle, idle + Rules::idlePoses - 1))
        .place(paddlers::ripple(), during(dance, dance + Rules::celebrationPoses - 1));
    for (int i = 0; i < Rules::idlePoses; ++i) clip.child("worm", paddlers::worm(i), facing(side), on(idle + i));
    for (int i = 0; i < Rules::celebrationPoses; ++i)
        clip.child("worm", paddlers::worm(i / 2, Mood::Joyful), facing(side) + steps[i], on(dance + i));
}

/// The spring towards a side and the landing there, after that side's idle poses. A worm counts only once it has
/// landed, so it meets the water as late as can be.
void addHop(Symbol& clip, int side) {
    // Counted from spring, the out segment takes frames 0 to 2 and the in segment 3 to 6, with the
    // crown on 5 and 6. The frame tables in Rules must leave these seven frames free after the
    // idle poses.
    const int spring = Rules::idleFrame[side] + Rules::idlePoses, land = spring + 3, splash = land + 2,
              end = splash + 1;
    const std::string way(Flight3Clip::DIR[side]);
    const Pose flightEnd = flightEnds[side];
    // Undoes flightEnd, so that a clip left displaced and tilted by its flight still shows the
    // worm upright on the resting place. On the left the clip ends 50 too high and turned by -40,
    // so home lies 50 from its origin, turned by 40.
    const Pose home = at(flightEnd.matrix().inverse()->map(Point{})).turned(-flightEnd.rotation);
    const Pose crouched = Pose{}.stretched(1.2, 0.7);
    // The worm comes from the opposite side and keeps the facing it had there, which points to
    // where it will land.
    clip.segment(spring, land - 1, "out_" + way)
        .segment(land, end, "in_" + way)
        .child("worm", paddlers::worm(1, Mood::Startled), facing(1 - side), during(spring, land - 1),
               keys({{spring, crouched}, {land - 1, Pose{}.stretched(0.95, 1.2), Ease::In}}))
        .child("worm", paddlers::worm(0, Mood::Joyful), facing(1 - side), during(land, end),
               keys({{land, {}}, {splash, home + crouched, Ease::Linear}}))
        .place("numeracy/paddlers#crown", home, during(splash, end));
}

Symbol worm3b() {
    Symbol clip = Symbol::of<com::tools::CustomMovieClip>();
    for (int side : {Flight3Clip::left, Flight3Clip::right}) {
        addResting(clip, side);
        addHop(clip, side);
    }
    // Reaches from 60 above the origin to 4 below it, so the cells of rows 64 apart meet without
    // overlapping.
    const Art cell = hitArea({-slotSize / 2, 4 - slotSize, slotSize, slotSize});
    return clip.child("hit", Symbol::of<com::ui::elements::CustomClickable>().place(cell));
}

Symbol bucket(Colour paint) {
    // The four frames show the same glints plain, mirrored sideways, upside down, and both.
    const Symbol water = Symbol().stopAt(1).place("numeracy/greenhouse#water").repeat(4, [](Symbol& self, int i) {
        self.place("numeracy/greenhouse#glints", Pose{}.stretched(i % 2 == 0 ? 1 : -1, i < 2 ? 1 : -1), on(i + 1));
    });
    return Symbol().place(picture("numeracy/greenhouse#bucket", paint)).child("water", water);
}

Symbol gardener() {
    constexpr int cheer = 2;
    const cast::TownLook look = cast::townLook(9);
    return Symbol()
        .stopAt(1)
        .label(cheer, "cheer")
        .stopAt(cheer)
        .place(cast::townsman(Act::Idle, look), on(1))
        .place(cast::townsman(Act::Cheer, look), on(cheer))
        .place(effects::hearts(), at(-80, -50), on(cheer))
        .place(effects::hearts(), at(80, -50), on(cheer));
}

Symbol scene() {
    const Art worm = worm3b();
    return Symbol::of<Rules>()
        .place("numeracy/greenhouse#room", decor)
        .child("gardener", gardener(), at(400, 186).scaled(0.82), decor)
        .child("leftBucket", bucket(bucketColours[0]), at(buckets[0]), decor)
        .child("rightBucket", bucket(bucketColours[1]), at(buckets[1]), decor)
        .repeat(Rules::slotCount,
                [&](Symbol& self, int i) {
                    self.child(numbered("left", i), worm, at(slotPlace(Flight3Clip::left, i)))
                        .child(numbered("right", i), worm, at(slotPlace(Flight3Clip::right, i)));
                })
        .repeat(Rules::slotCount, [&](Symbol& self, int i) { self.child(numbered("flight", i), worm, decor); })
        .child("doneButton", controls::tickButton(Symbol::of<com::ui::elements::CustomButton>()),
               at(400, 528).scaled(1.3));
}

Symbol icon() {
    return Symbol().place("numeracy/greenhouse#room", at(-160, -82).scaled(0.4)).repeat(2, [](Symbol& self, int side) {
        const double x = spread(side, 2, 78, 0);
        self.place(bucket(bucketColours[side]), at(x, 20).stretched(0.195, 0.17))
            .place(paddlers::worm(side), at(x, 26).scaled(0.9) + facing(side));
    });
}

const ActivityEntry entry{"WormsEqual", scene, icon};

} // namespace
} // namespace art
