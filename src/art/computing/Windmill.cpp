// Windmill: a mill among tulip fields, and a monster who shows what to do by huffing at it.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/computing/SoundMeter.h"
#include "art/things/Effects.h"
#include "com/games/computing/ICT_Windmill.h"

namespace art {
namespace {

using Rules = com::games::ICT_Windmill;

/// From the foot of the tower.
constexpr Point axle{0, -232};

// The origin is the axle, so that the sails turn about their own centre. Frame 1 holds them still;
// `fullSpeedFrame` swaps in a copy that spins by itself, with its whirl and sparkles.
Symbol sails() {
    return Symbol()
        .place("computing/tulip-fields#sails", on(1))
        .place(spinning(Symbol().place("computing/tulip-fields#whirl").place("computing/tulip-fields#sails"), 12),
               on(Rules::fullSpeedFrame))
        .place(effects::sparkles(220), on(Rules::fullSpeedFrame));
}

/// He draws breath, leans forward and blows.
Symbol blower() {
    constexpr int blow = 10;
    constexpr int last = 26;
    const Point mouth = cast::anchors(Who::Monster).mouth;
    // One move drives both pictures of the monster, so the change of face on frame 10 comes in
    // mid-lean without a jump. He swells and leans back until 9, is thrown forward by 11, sags by
    // 23, and is back in the first pose at 26, where the loop joins.
    const Move effort = keys({{1, Pose{}},
                              {blow - 1, Pose{}.turned(-6).stretched(1.08, 1.05)},
                              {blow + 1, Pose{}.turned(7)},
                              {last - 3, Pose{}.turned(5).stretched(0.96, 0.98)},
                              {last, Pose{}}});
    return Symbol()
        .place(cast::monster(Act::Idle, {}, {.mouth = Mouth::Chew}), effort, during(1, blow - 1))
        .place(cast::monster(Act::Idle, {}, {.eyes = Eyes::Closed, .mouth = Mouth::Oh}), effort, during(blow, last))
        .repeat(2, [&](Symbol& self, int i) {
            // The gusts run from 10 to 19 and from 16 to 25, so they overlap, and both are gone
            // before the loop ends at 26. The slide goes right and up, roughly along the gust's
            // own tilt.
            const int first = blow + 6 * i;
            self.place("computing/tulip-fields#gust", at(mouth).moved(44, 0).turned(-18), during(first, first + 9),
                       popIn(first), slide(first, first + 9, {110, -44}, Ease::Out), fadeOut(first + 6, first + 10));
        });
}

Symbol scene() {
    // Shared by the tower and the sails, so moving it keeps the mill in one piece: the axle comes
    // out at (462, 260).
    constexpr Point foot{462, 492};
    // The clouds start at different points of their drift, so they don't cross the sky abreast.
    return Symbol::of<Rules>()
        .place("computing/tulip-fields#fields")
        .place(drifting("things/scenery#cloud"), at(130, 150))
        .place(drifting("things/scenery#cloud-long", 30), at(930, 130), startingAt(90))
        .place(drifting("things/scenery#cloud-small"), at(-170, 200), startingAt(160))
        .place("things/scenery#tree", at(-225, 530))
        .place("things/scenery#tree-tall", at(1020, 524))
        .place("computing/tulip-fields#tower", at(foot))
        .child("windmill", sails(), at(foot + axle))
        .place(blower(), at(124, 496).scaled(0.95))
        .child("soundBar", soundMeter(Rules::meterFrames), at(722, 446));
}

Symbol icon() {
    // Tower and sails are joined before scaling, so `axle` holds at this size too.
    return Symbol()
        .place("computing/tulip-fields#fields", at(-140, -112).scaled(0.35))
        .place(Symbol().place("computing/tulip-fields#tower").place("computing/tulip-fields#sails", at(axle)),
               at(0, 72).scaled(0.38));
}

const ActivityEntry entry{"Windmill", scene, icon};

} // namespace
} // namespace art
