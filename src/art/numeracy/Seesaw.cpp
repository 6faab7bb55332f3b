/*
 * Draws a whole seesaw timeline from a list of runs. For each frame, momentOn finds the run in
 * force and reduces it to a position, a tilt and a count of launch frames; the pose functions turn
 * that into the place of each part. As a pose depends on the frame number alone, the parts stay
 * together even when playback jumps to a label. The runs must be in frame order, and there must be
 * at least one.
 */
#include "art/numeracy/Seesaw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art::numeracy {
namespace {

using Kind = SeesawRun::Kind;

// Its x is counted from the box below, and its y from the top of the stage.
constexpr Point pivot{18, 222};
constexpr double seatReach = 70;
// In degrees. With y growing downwards, a negative tilt puts the left end, the passenger's, about
// 13 below the pivot's level and the jumper's end as far above it.
constexpr double restTilt = -11;
constexpr double passengerHalfHeight = 56;
constexpr double trayHeight = 14;
// Must match the wheel's picture, or the wheels will seem to slip.
constexpr double wheelRadius = 13;
/// The frame of a launch on which the jumper lands.
constexpr int stamp = 5;

/// How the seesaw stands on one frame.
struct Moment {
    /// Of the box that it is above.
    double x;
    double tilt;
    /// Frames since the launch began: 0 before one, and `launchFrames` after.
    int launch;

    /// The top of the plank, so far to the right of its middle.
    Point seat(double reach) const {
        const double radians = tilt * std::numbers::pi / 180;
        return pivot + Point{x + reach * std::cos(radians), reach * std::sin(radians) - 8};
    }
};

Moment momentOn(int frame, const std::vector<SeesawRun>& runs) {
    // Finds the first run that begins after this frame; the one before it is in force, and stays
    // so through any gap until the next begins. Ahead of them all, the first run is used.
    const auto next = std::ranges::upper_bound(runs, frame, {}, &SeesawRun::first);
    const SeesawRun& run = next == runs.begin() ? *next : *std::prev(next);
    // A shift counts as not yet launched, so the passenger is aboard. A reset counts as fully
    // launched, so it stays in the box. A launch from frame 2 gives 0 on frame 2, 5 on frame 7,
    // and 15 from frame 17.
    const int launch = run.kind == Kind::Shift   ? 0
                       : run.kind == Kind::Reset ? launchFrames
                                                 : std::clamp(frame - run.first, 0, launchFrames);
    const double along = progress(frame, run.first, run.first + run.frames, Ease::InOut);
    // The plank tips between launch frames 4 and 6, around the landing on 5.
    const double tipped = progress(launch, stamp - 1, stamp + 1, Ease::Overshoot);
    return {std::lerp(run.fromBox, run.toBox, along), std::lerp(restTilt, -restTilt, tipped), launch};
}

/// It rocks in the air and never somersaults, which would turn a 6 into a 9.
Pose passengerPose(const Moment& now) {
    // Uses the resting tilt, not the current one: the flight alone moves the passenger, and adding
    // the plank's swing would lift it twice.
    const Point seat = Moment{now.x, restTilt, 0}.seat(-seatReach) - Point{0, trayHeight + passengerHalfHeight};
    // The centre ends at 374 + 89.6 = 463.6, so even its top, at about 408, is below the rim.
    const Point inBox{now.x, boxRim + 1.6 * passengerHalfHeight};
    const int landed = launchDropFrame + 1;
    return at(seat) + fly(stamp - 1, landed, inBox - seat, 190)(now.launch) + wiggle(stamp, landed, 22)(now.launch);
}

// Follows the current tilt, so the jumper goes down with the plank after landing.
Pose jumperPose(const Moment& now) {
    return at(now.seat(seatReach)) + hop(1, stamp, 48)(now.launch) + squash(stamp)(now.launch);
}

Pose wheelPose(const Moment& now, double side) {
    // Rolls without slipping: distance over radius is the angle in radians, so about 82 units make
    // a full turn.
    return at(pivot.x + now.x + 27 * side, pivot.y + 35).turned(now.x / wheelRadius * 180 / std::numbers::pi);
}

void addRun(Symbol& seesaw, const SeesawRun& run) {
    // The last frame is included, so a run takes frames + 1 frames and the next can start no
    // sooner than first + frames + 1.
    seesaw.segment(run.first, run.first + run.frames, run.label);
    if (run.fromBox != run.toBox) seesaw.sound(run.first + 1, "SeesawRolls");
    if (run.kind != Kind::Launch) return;
    seesaw.sound(run.first + stamp - 1, "Boing").sound(run.first + launchDropFrame, "ThudSound");
}

/// He waits, rides and leaps, and cheers once the passenger is away.
void addJumper(Symbol& seesaw, const SeesawPlan& plan, const Move& move) {
    const Art waiting = plan.jumper(Act::Idle), cheering = plan.jumper(Act::Cheer);
    // The first frame not yet given a jumper. Each run also fills the gap before it, so that he
    // never vanishes between runs.
    int first = 1;
    for (const SeesawRun& run : plan.runs) {
        const int last = run.first + run.frames;
        // A launch from 2 to 15 has him waiting up to 9 and cheering from 10. A reset is all
        // cheering, and a shift all waiting, as its cheer would begin after its last frame.
        const int cheer = run.kind == Kind::Launch ? run.first + stamp + 3 : run.kind == Kind::Reset ? first : last + 1;
        if (cheer > first) seesaw.place(waiting, during(first, cheer - 1), move);
        if (cheer <= last) seesaw.place(cheering, during(cheer, last), move);
        first = last + 1;
    }
}

} // namespace

Symbol seesaw(Symbol base, const SeesawPlan& plan) {
    const auto following = [&](auto pose) -> Move {
        // The runs are copied because the move is called long after the plan may have gone.
        return [pose, runs = plan.runs](int frame) { return pose(momentOn(frame, runs)); };
    };
    // Shows nothing below the rim, so the passenger disappears as it drops into the box.
    base.place(hitArea({-100, 0, 1000, boxRim}), asMask);
    addJumper(base, plan, following(jumperPose));
    base.place("numeracy/seesaw#plank",
               following([](Moment now) { return at(pivot).moved(now.x, 0).turned(now.tilt); }))
        .place(picture("numeracy/seesaw#cart", plan.colour), at(pivot),
               following([](Moment now) { return at(now.x, 0); }));
    for (double side : {-1, 1})
        base.place("numeracy/seesaw#wheel", following([side](Moment now) { return wheelPose(now, side); }));
    for (const SeesawRun& run : plan.runs) addRun(base, run);
    return base.child(plan.passengerName, plan.passenger, following(passengerPose));
}

// Each swing is smaller than the last: up to 58, down to 26, up to 52, and to rest at 44. With
// first at 3, it is invisible on frame 2, highest on 5 and still from 14.
Move peepOut(int first) {
    return keys({{first - 1, at(0, 70).faded(0)},
                 {first, at(0, 10)},
                 {first + 2, at(0, -58).stretched(0.94, 1.08), Ease::Out},
                 {first + 5, at(0, -26).turned(-9), Ease::In},
                 {first + 8, at(0, -52).turned(9), Ease::Out},
                 {first + 11, at(0, -44)}});
}

} // namespace art::numeracy
