// Balancing: the dog does his turn on a beach ball, on the pier at sunset.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/computing/MotionHint.h"
#include "art/things/Effects.h"
#include "com/games/computing/ICT_Balancing.h"

namespace art {
namespace {

using Rules = com::games::ICT_Balancing;

constexpr double ballRadius = 72;
constexpr Point ballCentre{Rules::centreX, 462};

Art part(const std::string& name) {
    return "computing/pier#" + name;
}

// Drawn without a shadow, as he stands on a ball and not on the ground.
Art performer(Act act, std::optional<Eyes> eyes = {}, std::optional<Mouth> mouth = {}) {
    return cast::dog(act, {.eyes = eyes, .mouth = mouth, .shadow = false});
}

/// He turns about the middle of the ball, and so stays on top of it.
Symbol dog() {
    enum { Steady = 1, Wobble, Fall, Celebrate };
    // His feet come at y -60, 12 units inside the ball's top edge at -72, so that he seems to
    // press into it.
    const Pose onBall = at(0, 12 - ballRadius).scaled(1.08);
    return Symbol()
        .stopAt(Steady)
        .label(Wobble, "wobble")
        .label(Fall, "fall")
        .label(Celebrate, "celebrate")
        .place(swaying(performer(Act::Idle), 2, 12), onBall, on(Steady))
        .place(performer(Act::Fly, Eyes::Wide, Mouth::Oh), onBall, on(Wobble))
        .place(performer(Act::Dizzy), onBall.moved(0, -24), on(Fall))
        .place(effects::puff(1.4), at(0, -ballRadius), on(Fall))
        .place(performer(Act::Cheer), onBall, on(Celebrate))
        .place(effects::sparkles(170), at(0, -210), on(Celebrate))
        .sound(Wobble, "Squeak")
        .sound(Celebrate, "Bark");
}

Symbol audience() {
    // Both moods share this layout, so the watchers keep their places when idling turns to
    // cheering.
    const auto watching = [](Act act) {
        return Symbol()
            .place(cast::townsman(act, cast::townLook(3)), at(66, 452))
            .place(cast::monster(act, {.kin = Kin::Little}), at(158, 456).scaled(0.75))
            .place(cast::cat(act), at(650, 456).scaled(0.56))
            .place(cast::townsman(act, cast::townLook(4), {.phase = 4}), at(742, 452));
    };
    // Frame 1 idles and frame 2 cheers, with one burst of confetti for the pair on each side.
    return Symbol()
        .stopAt(1)
        .label(2, "celebrate")
        .place(watching(Act::Idle), on(1))
        .place(watching(Act::Cheer), on(2))
        .place(effects::confetti(), at(130, 400), on(2))
        .place(effects::confetti(), at(680, 400), on(2))
        .sound(2, "CheerSound");
}

// The ball and the dog share one origin, the ball's centre, from which the offsets in dog() are
// measured. The dog comes after the ball because his feet overlap it.
Symbol scene() {
    return Symbol::of<Rules>()
        .place(part("sunset"), decor)
        .place(bobbing(part("yacht"), 2, 36), at(228, 306), decor)
        .place(bobbing(part("gulls"), 5, 48), at(620, 150), decor)
        .child("audience", audience(), decor)
        .child("ball", part("ball"), at(ballCentre), decor)
        .child("dog", dog(), at(ballCentre), decor)
        .child("hint", motionHint(Gesture::Lean), at(100, 172), decor);
}

Symbol icon() {
    // Grouped about the ball's middle, so that the turn of 12 degrees below tips the dog and the
    // ball together.
    const Symbol act = Symbol().place(part("ball")).place(performer(Act::Still), at(0, 6 - ballRadius));
    // At 0.4 the offset brings the point (400, 300) of the sunset to the icon's origin: 400 * 0.4
    // - 160 = 0 and 300 * 0.4 - 120 = 0.
    return Symbol().place(part("sunset"), at(-160, -120).scaled(0.4)).place(act, at(-8, 44).scaled(0.42).turned(12));
}

const ActivityEntry entry{"Balancing", scene, icon};

} // namespace
} // namespace art
