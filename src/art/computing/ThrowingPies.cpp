// Throwing pies: a pie shop's kitchen, and a cheeky monster who bounces past outside.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/things/Effects.h"
#include "com/games/computing/ICT_ThrowingPies.h"

#include <algorithm>

namespace art {
namespace {

using Rules = com::games::ICT_ThrowingPies;

// Shared by the door, the monster's path and the aim of a hit, so that moving it moves them
// together.
constexpr Point doorstep{400, 428};
constexpr double monsterScale = 0.88;
constexpr Point throwerSpot{240, 584};
constexpr Point pileSpot{92, 452};
/// From the thrower's feet.
constexpr Point inHand{0, -56};
constexpr double pieHeight = 40;

Art part(const std::string& name) {
    return "computing/pie-shop#" + name;
}

/// The monster itself, sticking its tongue out and then wearing the pie.
Symbol figure() {
    // The reaction follows straight on from the teasing: nine frames with the pie on its face,
    // then eighteen and the stop of the range while it eats.
    constexpr int splat = Rules::teaseFrames + 1;
    constexpr int lick = splat + 9;
    constexpr int end = lick + 18;
    const Art raspberry = Symbol().place(part("lips")).place(swaying(part("tongue"), 18, 4), at(0, 2));
    const Art cream = part("cream-cap");
    const Point face = cast::anchors(Who::Monster).eyes + Point{0, 16};
    // The tin sticks for five frames, then slides off and falls past the moment the monster begins
    // to eat. The puff starts one frame before `lick`, and so covers the change from a creamed
    // face to a cap of cream.
    return Symbol()
        .segment(splat, end, "splat")
        .place(cast::monster(Act::Idle, {}, {.mouth = Mouth::Open, .shadow = false}), on(1))
        .place(cast::monster(Act::Dance, {}, {.ownMouth = raspberry, .shadow = false}), during(2, Rules::teaseFrames))
        .place(cast::monster(Act::Surprised), during(splat, lick - 1), wiggle(splat, lick - 1, 9))
        .place(cast::monster(Act::Eat, {}, {.hat = cream}), from(lick))
        .place(part("cream-splat"), at(face), during(splat, lick - 1), popIn(splat, 2))
        .place(part("pie-tin"), at(face), during(splat, lick + 2), slide(splat + 5, lick + 2, {14, 130}, Ease::In),
               turn(splat + 5, lick + 2, 50))
        .place(effects::splash(colour::cream, 150), at(face), from(splat))
        .place(effects::puff(1.4), at(face), from(lick - 1))
        .place(effects::hearts(), at(0, -210), from(lick + 3))
        .sound(splat, "Splat")
        .sound(lick, "PieYum");
}

/// From behind the wall on the left, past a window, the door and another window. It is seen in the doorway on just the
/// frames on which a throw hits.
Symbol visit() {
    constexpr int wait = 38;
    constexpr int last = 82;
    constexpr auto bounces = Rules::bounceFrames;
    // Offsets are from the doorstep, so the empty pose at `wait` is the middle of the doorway. The
    // keys must stay in order of frame, which ties `wait` and `last` to the frames that come from
    // `Rules`.
    const Move across = keys({{1, at(-490, 0)},
                              {bounces[3], at(-178, 0), Ease::Linear},
                              {Rules::firstDoorFrame, at(-62, 0), Ease::Linear},
                              {wait, {}, Ease::Out},
                              {Rules::lastDoorFrame, at(44, 0), Ease::In},
                              {bounces[4], at(200, 0), Ease::Linear},
                              {last, at(500, 0), Ease::Linear}});
    // Begins with the first frame and ends with the last, and holds `wait`, so the monster is on
    // the ground when it pauses in the doorway.
    const std::vector landings{1, 7, 14, 22, 30, wait, 51, 59, 67, 75, last};
    // Each hop returns to where it began, so adding them all leaves just the one in progress. The
    // squash comes from `Rules::bounceFrames`, not from `landings`, so the two have to be changed
    // together.
    const Move bouncing = [=](int frame) {
        Pose pose;
        for (std::size_t i = 1; i < landings.size(); ++i)
            pose = pose + fly(landings[i - 1], landings[i], {}, 62)(frame);
        return std::ranges::count(bounces, frame) > 0 ? pose.stretched(1.12, 0.86) : pose;
    };
    return Symbol()
        .label(wait, "wait")
        .label(wait + 1, "leave")
        .lastFrame(last)
        .child("creature", figure(), Pose{}.scaled(monsterScale), across, bouncing);
}

// `acting` is a copy, so setting the hat does not touch the caller's, and it replaces a hat given
// there.
Art chef(Act act, cast::Acting acting = {}) {
    acting.hat = part("chef-hat");
    return Symbol().place(cast::dog(act, acting), Pose{}.scaled(0.86));
}

/// A wind-up on `first`, and the pie is at `target` of the stage on `last`.
void addThrow(Symbol& thrower, int first, int last, Point target, double arc) {
    // The flight starts one frame early, so the pie has already left the hand on `first`. The
    // target is turned into a distance from the hand: for a hit, (400, 308) less (240, 584) less
    // (0, -56) is (160, -220).
    thrower.place(chef(Act::Throw, {.phase = cast::throwFrame - 2}), during(first, last))
        .place(part("pie"), at(inHand), during(first, last), fly(first - 1, last, target - throwerSpot - inHand, arc),
               turn(first - 1, last, 70), grow(first, last, 0.8));
}

Symbol thrower() {
    // The miss and the hit follow the ready frames without a gap, each time counted from the one
    // before, so lengthening one part moves those after it.
    constexpr int miss = Rules::lastReadyFrame + 1;
    constexpr int onWall = miss + 6;
    constexpr int missed = onWall + 7;
    constexpr int hit = missed + 1;
    constexpr int struck = hit + 3;
    constexpr Point besideDoor{530, 132};
    Symbol thrower;
    // He rests on frame 1 after a hit, so it shows him pleased and empty-handed.
    thrower.label(Rules::firstReadyFrame, "hold")
        .segment(miss, missed, "miss")
        .segment(hit, struck, "hit")
        .place(chef(Act::Cheer), on(1))
        .place(chef(Act::Hold), during(2, Rules::lastReadyFrame))
        .place(part("pie"), at(inHand), during(5, Rules::lastReadyFrame), squash(5, 0.15));
    // The flight ends on the frame before `onWall`, when the cream and the sad chef appear.
    addThrow(thrower, miss, onWall - 1, besideDoor, 90);
    // Aims 120 above the doorstep, at the monster rather than its feet.
    addThrow(thrower, hit, struck, doorstep + Point{0, -120}, 60);
    // `besideDoor` is a place on the stage, so the thrower's own spot is taken off it here.
    return thrower.place(chef(Act::Sad), during(onWall, missed))
        .place(part("cream-splat"), at(besideDoor - throwerSpot).scaled(0.62), during(onWall, missed), popIn(onWall, 2),
               fadeOut(missed - 3, missed + 1))
        .place(effects::splash(colour::cream, 90), at(besideDoor - throwerSpot), during(onWall, missed))
        .sound(onWall, "Splat");
}

/// Each pie is in the thrower's hands before he can throw again, so that it is counted.
Symbol pile() {
    constexpr int run = 5;
    // Two runs of five fill frames 1 to 10, so `drop0`, the empty pile, is frame 11.
    return Symbol().label(2 * run + 1, "drop0").repeat(2, [](Symbol& self, int taken) {
        const int first = 1 + taken * run;
        const int last = first + run - 1;
        // The upper pie, at -40, goes first as `drop2`, and the one at 0 next as `drop1`: the
        // number is how many are on the pile as the run begins.
        const Point place{0, (taken - 1) * pieHeight};
        // A pie waits in the pile from frame 1 until its run, and is gone on the run's last frame,
        // when its flight reaches the hand. Taking off `place` makes both pies end at the same
        // point: the upper one travels (148, 116) and the lower (148, 76).
        self.segment(first, last, numbered("drop", 2 - taken))
            .place(part("pie"), at(place), during(1, last - 1),
                   fly(first, last, throwerSpot + inHand - pileSpot - place, 60));
    });
}

Symbol scene() {
    // The monster goes between the street and the kitchen, so the kitchen's wall hides it except
    // at the openings. The door's hit area comes after the wide one of the background and so lies
    // over it.
    return Symbol::of<Rules>()
        .child("pieBG", Symbol().place(part("street")).place(hitArea(widestArea)))
        .child("creature", visit(), at(doorstep), decor)
        .place(part("kitchen"), decor)
        .child("door", Symbol().place(part("door")).place(hitArea({-125, -290, 250, 305})), at(doorstep))
        .place(cast::cat(), at(600, 566).scaled(0.66), decor)
        .child("thrower", thrower(), at(throwerSpot), decor)
        .child("pies", pile(), at(pileSpot), decor);
}

Symbol icon() {
    // Keeps the order of the scene, with the monster behind the door and the pie in front.
    return Symbol()
        .place(box(iconArea, 0xFFD9DF))
        .place(box({-50, -62, 100, 150}, 0xBFE9FF, 20))
        .place(cast::monster(Act::Still, {}, {.mouth = Mouth::Wide}), at(4, 72).scaled(0.54))
        .place(part("door"), at(0, 76).scaled(0.52))
        .place(part("pie"), at(-30, 50).turned(22).scaled(0.85));
}

const ActivityEntry entry{"ThrowingPies", scene, icon};

} // namespace
} // namespace art
