// Pop the balloons: the cat and the dog float over the rooftops at sunset, and come down by parachute.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/things/Effects.h"
#include "com/games/literacy/LIT_PopTheBalloons.h"
#include "com/ui/elements/CustomClickable.h"

namespace art {
namespace {

// A floater's timeline: at rest on 1, swelling on 2 and 3, burst and falling from 4 to 9, and
// under the parachute from 10 to 26.
constexpr int pop = 2, burst = 4, opens = 10, end = 26;

/// A character's origin is the bar that it hangs from.
constexpr Point balloonCentre{0, -122};
constexpr double petScale = 0.76;

Art part(const std::string& name, Colour colour = colour::paper) {
    return picture("literacy/letter-balloons#" + name, colour);
}

Pose hanging(Who who) {
    // Brings the raised hands to the bar at the origin. The shift is multiplied by petScale by
    // hand because the scaling applies to the figure and not to the shift. If the hands were at
    // -100, the figure would go 76 - 4 = 72 down, and the hands would end up 4 above the bar.
    return at(0, -cast::anchors(who).overhead.y * petScale - 4).scaled(petScale);
}

Symbol shreds(Colour colour) {
    constexpr int frames = 7, count = 8;
    return Symbol().stopAt(frames).repeat(count, [=](Symbol& self, int i) {
        // One shred flies straight up, and the turn given to its copy sends it outwards instead.
        // Eight copies make steps of 45 degrees, with a little jitter to break the even star.
        const Symbol flung = once(frames, part("shred", colour), at(0, -45), slide(1, frames, {0, -85}, Ease::Out),
                                  turn(1, frames, 160), popOut(frames - 3));
        self.place(flung, Pose{}.turned(360.0 * i / count + 12 * jitter(i)));
    });
}

Symbol floater(Who who, Colour colour) {
    // Shared by the balloon and its letter, so that the letter grows with the skin it is on. Both
    // are gone on the burst frame.
    const Move swell = keys({{1, {}}, {pop, Pose{}.stretched(1.1, 0.95)}, {burst - 1, Pose{}.scaled(1.2)}});
    // The figure hangs in the air for the burst frame and starts down on the next. The falling and
    // the gliding figures share these keys, so at frame 10 the second takes over 85 down, just
    // where the first has got to, and is then tugged up to 10.
    const Move fall = keys({{burst + 1, {}},
                            {opens, at(0, 85), Ease::In},
                            {opens + 3, at(0, 10), Ease::Out},
                            {end, at(0, 45), Ease::Linear}});
    // A symbol of its own, with frames counted from the moment it appears, so the parachute pops
    // open from its frame 1 whatever the value of opens.
    const Symbol gliding =
        Symbol()
            .place(once(4, part("parachute", colour), popIn(1)))
            .place(cast::figure(who, Act::ArmsUp, {.eyes = Eyes::Happy, .mouth = Mouth::Open, .shadow = false}),
                   hanging(who));
    return Symbol::of<com::tools::CustomMovieClip>()
        .stopAt(1)
        .label(pop, "POP")
        .lastFrame(end)
        .place(part("trapeze"), during(1, burst - 1))
        .place(cast::figure(who, Act::ArmsUp, {.shadow = false}), hanging(who), during(1, burst - 1))
        .place(part("balloon", colour), at(balloonCentre), during(1, burst - 1), swell)
        .child("letter", "Letter", at(balloonCentre).moved(0, -2).scaled(1.6), during(1, burst - 1), swell)
        .place(cast::figure(who, Act::Fly, {.eyes = Eyes::Wide, .mouth = Mouth::Oh, .shadow = false}), hanging(who),
               during(burst, opens - 1), fall)
        .place(gliding, from(opens), fall, wiggle(opens, end, 9))
        .place(part("bang"), at(balloonCentre), during(burst, burst + 1), grow(burst, burst + 1, 1.25))
        .place(shreds(colour), at(balloonCentre), from(burst))
        .place(effects::confetti(150), at(balloonCentre), from(burst))
        .sound(burst, "LetterBalloonPops");
}

Symbol signHolder() {
    constexpr double scale = 0.72;
    // The reverse of hanging(): here the figure stays at the origin and the sign goes to its
    // hands, so the anchor is scaled to match the figure.
    const Pose sign = at(0, cast::anchors(Who::Monster).overhead.y * scale);
    return Symbol()
        .stopAt(1)
        .label(2, "cheer")
        .place(part("sign"), sign)
        .place(cast::monster(Act::ArmsUp), Pose{}.scaled(scale), on(1))
        .place(cast::monster(Act::ArmsUp, {}, {.eyes = Eyes::Happy, .mouth = Mouth::Wide}), Pose{}.scaled(scale), on(2))
        .place(effects::sparkles(130), sign.moved(0, -80), on(2));
}

Symbol scene() {
    // Characters are numbered from 0 and their areas from 1, so area1 belongs to char0 on the left
    // and area2 to char1 on the right. The areas are separate from the characters, so they stay
    // still while a character falls. At 256 wide they span 44 to 300 and 500 to 756, and do not
    // overlap.
    return Symbol::of<com::games::LIT_PopTheBalloons>()
        .place("literacy/rooftops", decor)
        .place(drifting("things/scenery#cloud-small"), at(330, 130), decor)
        .place(drifting("things/scenery#cloud-small", 14, 200), at(900, 190).scaled(1.5), decor)
        .child("signHolder", signHolder(), at(400, 528), decor)
        .child("letter", "Letter", at(400, 275).scaled(1.7), decor)
        .child("char0", "ActivityCat", at(172, 322), decor)
        .child("char1", "Activitydog", at(628, 322), decor)
        .child("area1", "oohitarea", at(172, 310))
        .child("area2", "oohitarea", at(628, 310));
}

Symbol icon() {
    const auto lettered = [](const char* letter, Colour colour) {
        return Symbol()
            .place(box({-2, 70, 4, 150}, colour::ink))
            .place(part("balloon", colour))
            .place(text(letter, {.size = 104, .bold = true}), at(0, 32));
    };
    // The two letters mirror each other and lean opposite ways, with the b drawn last and so in
    // front.
    return Symbol()
        .place("literacy/rooftops", at(-112, -84).scaled(0.28))
        .place(lettered("d", colour::blue), at(36, -4).scaled(0.52).turned(10))
        .place(lettered("b", colour::red), at(-30, -22).scaled(0.58).turned(-10));
}

// The scene asks for these symbols by name, so the strings must match it letter for letter, down
// to the small d in "Activitydog".
const Entry catEntry{"ActivityCat", [] { return floater(Who::Cat, colour::red); }};
const Entry dogEntry{"Activitydog", [] { return floater(Who::Dog, colour::blue); }};
/// Large enough to hold a character wherever it bobs.
const Entry areaEntry{"oohitarea",
                      [] { return Symbol::of<com::ui::elements::CustomClickable>().place(hitArea(256, 480)); }};
const ActivityEntry entry{"PopTheBalloons", scene, icon};

} // namespace
} // namespace art
