// Rotating: weightless over the moon, a traveller must lie just right to pass through the star gate.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/computing/MotionHint.h"
#include "art/things/Effects.h"
#include "com/games/computing/ICT_Rotating.h"

namespace art {
namespace {

using Rules = com::games::ICT_Rotating;

// Where a traveller and its outline end up once the pair's move is added to their waiting place.
constexpr Point gate{400, 312};
constexpr double outlineScale = 1.85;
/// Small enough to leave the outline in plain view behind it.
constexpr Pose figureSize = Pose{}.scaled(0.85);

// A character's frames after its rest.
constexpr int fit = 2;
// The squeezed pose fills what is left of the fitStep frames after the cheering takes its
// celebrateStep. The whole run from fit to end is therefore fitStep long, and fitStep must be the
// greater of the two.
constexpr int celebrate = fit + Rules::fitStep - Rules::celebrateStep;
constexpr int end = celebrate + Rules::celebrateStep;

/// One traveller, centred on its origin.
struct Traveller {
    // The outline is made of the still drawing, since a moving one would change the shape of the
    // hole. The other three are the character's rest, its squeeze through the gate and its
    // cheering.
    Art still, resting, squeezed, cheering;
    const char* voice;
};

Art part(const std::string& name) {
    return "computing/moon-travellers#" + name;
}

/// The monkey and the pink man are jointed alike.
Symbol puppet(const std::string& who, const Art& eyes, const char* mouth, double armSwing) {
    constexpr int period = 6;
    // A swing of 0 leaves the arms at rest, so one puppet serves for both the quiet poses and the
    // cheering. The other side is this one mirrored, so both arms swing outwards and inwards
    // together.
    const Symbol arm = looping(period, part(who + "-arm"), sway(armSwing, period));
    const Symbol side = Symbol().place(arm, at(24, 4));
    return Symbol()
        .place(side)
        .place(side, Pose{}.flipped())
        .place(part(who))
        .place(eyes, at(0, -58))
        .place(part(mouth), at(0, -28));
}

Traveller puppetTraveller(const std::string& who, const char* voice) {
    const Art open = part("eyes-open"), happy = part("eyes-happy");
    const Symbol blinking = Symbol().place(open, during(1, 34)).place(happy, during(35, 36));
    return {puppet(who, open, "smile", 0), puppet(who, blinking, "smile", 0), puppet(who, happy, "smile", 0),
            puppet(who, happy, "laugh", 28), voice};
}

Traveller monsterTraveller() {
    const auto centred = [](Act act, std::optional<Eyes> eyes = {}) {
        // The figure is moved down by 108 to bring its middle to the origin, as a Traveller needs
        // in order to turn about its centre. It has no shadow, as it floats.
        return Symbol().place(cast::monster(act, {}, {.eyes = eyes, .shadow = false}), at(0, 108));
    };
    return {centred(Act::Still), centred(Act::Idle), centred(Act::Still, Eyes::Happy), centred(Act::Dance), "Giggle"};
}

/// Square, so that a character and its outline measure the same whichever way they lie and whatever they are doing.
Symbol squareFrame() {
    return Symbol().place(hitArea(280, 280));
}

Symbol character(const Traveller& who) {
    // It rests on frame 1 until it is sent to one of the labels. From "fit into place" it runs
    // straight through the squeeze into the cheering and stops at the end. The pop and the
    // sparkles come two frames in, just after the squash has begun.
    return squareFrame()
        .stopAt(1)
        .label(fit, "fit into place")
        .label(celebrate, "celebrate")
        .place(who.resting, figureSize, on(1))
        .place(who.squeezed, figureSize, during(fit, celebrate - 1), squash(fit + 1, 0.12))
        .place(who.cheering, figureSize, during(celebrate, end), wiggle(celebrate, end, 7))
        .place(effects::sparkles(120), from(fit + 2))
        .sound(fit + 2, "PopSound")
        .sound(celebrate, who.voice)
        .stopAt(end);
}

/// A hole in the traveller's shape, with a rim.
Symbol outline(const Traveller& who) {
    // Eight tinted copies are shifted 2.5 each way round a circle, and the pale one on top leaves
    // only their edges showing as the rim. The y is taken a quarter of the circle on, i + 2, so
    // the count should stay a multiple of four.
    constexpr int copies = 8;
    constexpr double rim = 2.5;
    return squareFrame()
        .repeat(copies,
                [&](Symbol& self, int i) {
                    self.place(who.still, figureSize.moved(rim * wave(i, copies), rim * wave(i + copies / 4, copies)),
                               tinted(0x2E7F96, 1));
                })
        .place(who.still, figureSize, tinted(colour::paper, 0.82));
}

Symbol audience() {
    const auto watching = [](Act act) {
        return Symbol()
            .place(cast::monster(act, {.colour = colour::green, .kin = Kin::Little}), at(96, 492).scaled(0.8))
            .place(part("flag"), at(34, 486));
    };
    return Symbol()
        .stopAt(1)
        .label(2, "celebrate")
        .place(watching(Act::Idle), on(1))
        .place(watching(Act::Cheer), on(2))
        .place(effects::confetti(), at(96, 420), on(2))
        .place(effects::confetti(), at(710, 420), on(2))
        .sound(2, "TaDa");
}

Symbol scene() {
    constexpr std::array<Point, 5> stars{{{206, 104}, {60, 300}, {612, 96}, {764, 250}, {650, 280}}};
    // Paired by index with Rules::pairs, so the order here must be the same as there, or a
    // traveller would get another's name and move.
    const std::array travellers{puppetTraveller("monkey", "MonkeyWhoop"), monsterTraveller(),
                                puppetTraveller("pinkman", "snd_woo")};
    return Symbol::of<Rules>()
        .place("computing/moon#moonscape", decor)
        .repeat(std::ssize(stars),
                [&](Symbol& self, int i) {
                    // The starts are 5 frames apart, at 1, 6, 11, 16 and 21 of the 24, so that the
                    // stars do not twinkle in step.
                    self.place(looping(24, "computing/moon#twinkle", breathe(24, 0.3), sway(12, 24)), at(stars[i]),
                               startingAt(1 + 5 * i), decor);
                })
        .child("audience", audience(), decor)
        .repeat(std::ssize(travellers),
                [&](Symbol& self, int i) {
                    const Rules::Pair& pair = Rules::pairs[i];
                    // Working back from the gate means that adding pair.move lands exactly on it:
                    // a move of (500, 0) would make the pair wait at (-100, 312). The outline
                    // comes first, so that the character lies over it, and both start hidden.
                    const Pose waiting = at(gate - pair.move);
                    self.child(pair.outline, outline(travellers[i]), waiting.scaled(outlineScale), hidden, decor)
                        .child(pair.character, character(travellers[i]), waiting, hidden, decor);
                })
        .child("hint", motionHint(Gesture::Turn), at(92, 166), decor);
}

Symbol icon() {
    const Traveller monkey = puppetTraveller("monkey", "");
    // The backdrop is moved by the gate's place at the same 0.35 scale, which brings the gate to
    // the icon's origin: 400 * 0.35 - 140 = 0.
    return Symbol()
        .place("computing/moon#moonscape", at(gate * -0.35).scaled(0.35))
        .place(outline(monkey), Pose{}.scaled(0.68).turned(90))
        .place(monkey.still, Pose{}.scaled(0.42).turned(-15));
}

const ActivityEntry entry{"Rotating", scene, icon};

} // namespace
} // namespace art
