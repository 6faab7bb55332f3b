// Car tilting: a farm track in the evening. Monsters in propeller caps come down between a hen and her chicks.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/computing/Chicken.h"
#include "art/computing/MotionHint.h"
#include "art/things/Effects.h"
#include "com/games/computing/ICT_CarTilting.h"

namespace art {
namespace {

using Rules = com::games::ICT_CarTilting;

constexpr double track = 486;

// A monster's round: it stands, takes off, hovers, lands just before its roar and stands again.
constexpr int landing = Rules::roarFrame - 2;
constexpr int roarEnd = Rules::roarFrame + 9;
constexpr int roundFrames = 64;

struct Flyer {
    cast::MonsterLook look;
    double x;
    double scale;
    int takeOff;
    /// How far above the track it stays at its lowest, and how far it rises from there.
    double clearance = 0;
    double rise = 185;
};

constexpr cast::MonsterLook mr{}, mrs{colour::green, Kin::Mrs}, little{colour::orange, Kin::Little};
constexpr std::array<std::array<Flyer, 2>, 3> layouts{{
    {{{mr, 390, 0.7, 4}, {little, 570, 0.62, 4, 200, 40}}},
    {{{mr, 255, 0.6, 7}, {mrs, 555, 0.6, 7}}},
    {{{mr, 260, 0.68, 12}, {mrs, 550, 0.68, 12}}},
}};

Art part(const std::string& name) {
    return "computing/farm-track#" + name;
}

Art figure(const cast::MonsterLook& look, Act act, std::optional<Mouth> mouth = {}) {
    const Move whirl = [](int frame) { return Pose{}.stretched(frame == 2 ? 0.35 : frame == 3 ? -0.8 : 1, 1); };
    const Symbol cap = Symbol().place(part("cap")).place(looping(3, part("propeller"), whirl), at(0, -40));
    return cast::monster(act, look, {.mouth = mouth, .hat = cap, .shadow = false});
}

/// Its box is what the chicken must not touch, so it holds nothing but the figure.
Symbol monster(const Flyer& flyer) {
    const Pose size = Pose{}.scaled(flyer.scale), up = at(0, -flyer.rise);
    const Move path = keys({{flyer.takeOff, {}},
                            {flyer.takeOff + 6, up, Ease::Out},
                            {landing - 10, up},
                            {landing - 6, up.moved(0, -16)},
                            {landing, {}, Ease::In}});
    const Art waiting = figure(flyer.look, flyer.clearance > 0 ? Act::Fly : Act::Idle);
    // Beaten, it waves and whirls up out of sight, ahead of the rise that the activity gives it.
    constexpr int flyAway = roundFrames + 1, gone = flyAway + 18;
    const Move away = keys({{flyAway, at(0, -30)}, {gone, at(0, -420), Ease::In}});
    return Symbol()
        .loop(1, roundFrames)
        .label(flyAway, Rules::flyAwayLabel)
        .place(waiting, size, during(1, flyer.takeOff))
        .place(figure(flyer.look, Act::Fly, Mouth::Open), size, path, during(flyer.takeOff + 1, landing - 1))
        .place(waiting, size, squash(landing, 0.15), during(landing, Rules::roarFrame - 1))
        .place(figure(flyer.look, Act::ArmsUp, Mouth::Wide), size, wiggle(Rules::roarFrame, roarEnd, 4),
               during(Rules::roarFrame, roarEnd))
        .place(waiting, size, during(roarEnd + 1, roundFrames))
        .place(figure(flyer.look, Act::Fly, Mouth::Smile), size, away, during(flyAway, gone))
        .stopAt(gone);
}

Symbol hen() {
    return chicken::walking().child("hitBox", hitArea({-20, -96, 44, 90})).sound(3, "CarTiltStep");
}

Symbol chicks() {
    return Symbol()
        .stopAt(1)
        .label(2, "welcome")
        .repeat(3,
                [](Symbol& self, int i) {
                    const Pose place = at(spread(i, 3, 42, 0), i == 1 ? 8 : 0);
                    self.place(looping(24, part("chick"), hop(1 + 7 * i, 7 + 7 * i, 6)), place, on(1))
                        .place(part("chick"), place, from(2), hop(2 + i, 19 + i, 36, 3));
                })
        .place(effects::hearts(), at(0, -130), from(3))
        .place(effects::sparkles(100), at(0, -80), from(2))
        .sound(2, "CarTiltHome")
        .stopAt(22);
}

void placeMonsters(Symbol& scene, int level) {
    for (int i = 0; i < 2; ++i) {
        const Flyer& flyer = layouts[level][i];
        if (flyer.clearance == 0) scene.place(part("landing-patch"), at(flyer.x, track), on(level + 1));
        scene.child(numbered("monster", i), monster(flyer), at(flyer.x, track - flyer.clearance), on(level + 1));
    }
}

Symbol scene() {
    return Symbol::of<Rules>()
        .place(part("backdrop"))
        .place(spinning(part("sails"), 96), at(672, 262))
        .place(part("henhouse"), at(Rules::goal, track - 26))
        .child("hint", motionHint(Gesture::Lean), at(80, 190).scaled(0.9))
        .repeat(3, placeMonsters)
        .child("chicken", hen(), at(72, track))
        .child("chicks", chicks(), at(Rules::goal, track + 14))
        .child("bump", chicken::bump(Rules::bumpLabel))
        .place(part("clouds"));
}

Symbol icon() {
    return Symbol()
        .place(part("backdrop"), at(-150, -130).scaled(0.4))
        .place(figure(mr, Act::Still, Mouth::Wide), at(40, 14).scaled(0.36).turned(10))
        .place(chicken::walking(), at(-24, 72).scaled(0.9), stoppedAt(3));
}

const ActivityEntry entry{"CarTilting", scene, icon};

} // namespace
} // namespace art
