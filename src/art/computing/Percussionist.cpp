/*
 * Draws a dog or a cat from the parts of its own sheet, as a body and a separate playing arm. Both
 * look up the same table of measurements for the pet, so that the two arms hang from one shoulder
 * height. The stroke chooses the face, the nod and the angles of the playing arm and the beater,
 * so a caller must give the body and the arm the same pet and stroke for them to match.
 */
#include "art/computing/Percussionist.h"

namespace art::percussionist {
namespace {

constexpr int breath = 48;

struct Build {
    const char* sheet;
    double neck, shoulder, eyes, mouth;
    Pose ear, tail;

    Art part(const char* name) const { return std::string(sheet) + '#' + name; }
};

constexpr Build dog{"cast/dog", -106, -82, -55, -21, at(42, -88), at(-40, -32)};
constexpr Build cat{"cast/cat", -102, -78, -44, -18, at(36, -72), at(-36, -20).flipped()};

const Build& buildOf(Who pet) {
    return pet == Who::Dog ? dog : cat;
}

Art eyes(Who pet, Stroke stroke) {
    if (stroke == Stroke::Down) return cast::eyes(pet, Eyes::Happy);
    // The two blink at different frames of the same breath, so that side by side they do not blink
    // together.
    const int blink = pet == Who::Dog ? 20 : 38;
    return Symbol()
        .place(cast::eyes(pet, Eyes::Open), during(1, blink - 1))
        .place(cast::eyes(pet, Eyes::Closed), on(blink))
        .place(cast::eyes(pet, Eyes::Open), during(blink + 1, breath));
}

Symbol head(Who pet, Stroke stroke) {
    const Build& build = buildOf(pet);
    const double flap = pet == Who::Dog && stroke == Stroke::Down ? 18 : 0;
    const Art ear = Symbol().place(build.part("ear"), build.ear.turned(-flap));
    const Art ears = Symbol().place(ear).place(ear, at(0, 0).flipped());
    const Art skull = build.part("head");
    return Symbol()
        .place(pet == Who::Dog ? skull : ears)
        .place(pet == Who::Dog ? ears : skull)
        .place(eyes(pet, stroke), at(0, build.eyes))
        .place(cast::mouth(pet, stroke == Stroke::Down ? Mouth::Open : Mouth::Smile), at(0, build.mouth));
}

} // namespace

Symbol body(Who pet, Stroke stroke) {
    const Build& build = buildOf(pet);
    const Pose nod = stroke == Stroke::Down ? at(2, 4).turned(6) : at(0, 0).turned(stroke == Stroke::Raised ? -6 : 0);
    return Symbol()
        .place("cast/shadow", decor)
        .place(swaying(build.part("tail"), 7, 16), build.tail)
        .place(build.part("body"))
        .place(build.part("leg"), at(48, 0))
        .place(build.part("leg"), at(-48, 0).flipped())
        .place(build.part("arm"), at(-18, build.shoulder).flipped())
        .place(build.part("collar"), at(0, build.neck + 3))
        .place(bobbing(head(pet, stroke), 1.5, breath), at(0, build.neck) + nod);
}

Symbol arm(Who pet, Stroke stroke, const Art& beater, double strikeAngle) {
    const Build& build = buildOf(pet);
    const double lift = stroke == Stroke::Resting ? 52 : stroke == Stroke::Raised ? 118 : 84;
    const double lean = stroke == Stroke::Resting ? 16 : stroke == Stroke::Raised ? 8 : strikeAngle;
    const Pose limb = at(25, build.shoulder).turned(-lift);
    // The paw is 68 along the arm from the shoulder. Mapping that point through the arm's own turn
    // keeps the beater in the paw at every lift, while its lean is set apart from the arm's. The
    // arm is placed last, so that the paw covers the beater.
    return Symbol().place(beater, at(limb.matrix().map(Point{0, 68})).turned(lean)).place(build.part("arm-open"), limb);
}

} // namespace art::percussionist
