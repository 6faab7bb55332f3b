// Shaking monsters: little monsters swing on the washing lines across a narrow street.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/computing/MotionHint.h"
#include "art/things/Effects.h"
#include "com/games/computing/ICT_ShakingMonsters.h"

#include <string_view>

namespace art {
namespace {

using Rules = com::games::ICT_ShakingMonsters;

// Rows in `crowds` must be exactly this long, as `peg` finds the line and the place on it by
// dividing by it.
constexpr int pegsOnALine = 7;

struct Crowd {
    /// What hangs at each place on the three lines, from the top: a monster (M) or washing.
    std::string_view places;
    double scale;
};

// Indexed by level, with 6, 12 and 19 monsters. The three literals of a level join into one string
// of 21, so index 7 is the first place on the second line.
constexpr std::array<Crowd, 3> crowds{{
    {".M...M."
     "..M.M.."
     "M.....M",
     0.95},
    {"M.M.M.M"
     ".M.M.M."
     "MM.M.MM",
     0.84},
    {"MMMMMMM"
     "MM.MMMM"
     "MMMMM.M",
     0.78},
}};

constexpr std::array clothes{"shirt", "socks", "dress", "towel", "shorts"};

/// The lines are drawn as these same curves.
Point peg(int place) {
    // `across` is 0 at the middle of the street and 1 or -1 at x = 780 or 20. The top line thus
    // hangs at 102 in the middle and rises to 80 at those ends.
    const double x = spread(place % pegsOnALine, pegsOnALine, 100), across = (x - 400) / 380;
    const int line = place / pegsOnALine;
    return {x, 102 + 128 * line - 22 * across * across};
}

Art part(const std::string& name) {
    return "computing/washing-street#" + name;
}

/// From its middle, about which it tumbles, up to its hands.
double reach() {
    // The overhead anchor is measured up from the feet and so is negative; the sign is turned and
    // the height halved.
    return -cast::anchors(Who::LittleMonster).overhead.y / 2;
}

Art little(int number, Act act, std::optional<Eyes> eyes = {}, std::optional<Mouth> mouth = {}) {
    const cast::MonsterLook look{colour::bright[(4 + 3 * number) % colour::bright.size()], Kin::Little};
    return cast::monster(act, look, {.eyes = eyes, .mouth = mouth, .shadow = false});
}

/// Flung off, it either flaps in fright or loves the ride.
Symbol monster(int number) {
    constexpr int period = 24;
    // Lowering the figure by twice `reach` brings its hands to the origin, so the swaying pivots
    // on the line. The pose is frozen on a frame that depends on the number: number 5 gives 2 + 35
    // % 30 = 7.
    const Symbol hanging = Symbol().place(little(number, Act::ArmsUp, Eyes::Open), at(0, 2 * reach()),
                                          stoppedAt(2 + 7 * number % 30), drawnWhole);
    // The three frames share an origin at the monster's middle: the hanging one is raised by
    // `reach` and the flung ones are lowered by it, so nothing jumps when a reward starts and the
    // tumbling turns about the middle.
    return Symbol()
        .stopAt(1)
        .place(swaying(hanging, 5, period), at(0, -reach()), startingAt(1 + 7 * number % period), on(1))
        .label(2, "reward0")
        .place(little(number, Act::Fly, Eyes::Wide, Mouth::Oh), at(0, reach()), on(2), tumbling)
        .stopAt(2)
        .label(3, "reward1")
        .place(little(number, Act::Dance, Eyes::Happy, Mouth::Wide), at(0, reach()), on(3), tumbling)
        .stopAt(3);
}

/// Whatever has no monster in its place. It flaps at every shake.
Symbol washing(const Crowd& crowd) {
    // Frame 1 is the only stop, so a flap plays from 2 to 10 and comes round to rest.
    Symbol lines = Symbol().stopAt(1).label(2, "flap").lastFrame(10).sound(2, "Boing", 0.5);
    // `count` goes up only for washing, so the clothes follow one another without gaps: on the
    // first line of level 0, places 0, 2, 3, 4 and 6 get the five kinds in turn. Odd and even
    // places flap opposite ways.
    for (int place = 0, count = 0; place < std::ssize(crowd.places); ++place)
        if (crowd.places[place] != 'M')
            lines.place(part(clothes[count++ % clothes.size()]), at(peg(place)),
                        between(2, 10, wiggle(2, 10, place % 2 == 0 ? 22 : -22)));
    return lines;
}

void placeCrowd(Symbol& scene, int level) {
    const Crowd& crowd = crowds[level];
    scene.child("washing", washing(crowd), on(level + 1), decor);
    // Names count monsters, not places, so they run on without gaps. The number passed to
    // `monster` skips one at each line, giving 0 to 6, 8 to 14 and 16 to 22, so no two swing in
    // the same phase of 24. `reach` is scaled with the monster to keep its hands at the line, and
    // 7 lifts it a little.
    for (int place = 0, count = 0; place < std::ssize(crowd.places); ++place)
        if (crowd.places[place] == 'M')
            scene.child(numbered("monster_", count++), monster(place + place / pegsOnALine),
                        at(peg(place)).moved(0, reach() * crowd.scale - 7).scaled(crowd.scale), on(level + 1), decor);
}

/// It is her washing.
Symbol audience() {
    const cast::TownLook owner{.colour = colour::green,
                               .shirt = cast::Shirt::Dress,
                               .hair = cast::Hair::Bun,
                               .hairColour = cast::hairs::grey,
                               .face = cast::Face::Glasses};
    return Symbol()
        .stopAt(1)
        .label(2, "celebrate")
        .place(cast::townsman(Act::Idle, owner, {.mouth = Mouth::Oh}), Pose{}.scaled(0.85), on(1))
        .place(cast::townsman(Act::Cheer, owner), Pose{}.scaled(0.85), on(2))
        .place(effects::hearts(), at(0, -110), on(2));
}

Symbol scene() {
    return Symbol::of<Rules>()
        .place(part("street"), decor)
        .place(part("basket"), at(560, 586), decor)
        .child("audience", audience(), at(250, 590), decor)
        .child("hint", motionHint(Gesture::Shake), at(400, 533).scaled(0.88), decor)
        .repeat(std::ssize(crowds), placeCrowd);
}

Symbol icon() {
    // The top line, 102 down the street, lands at 102 * 0.5 - 113 = -62 here, and the first
    // monster's hands at -68 sit just above it.
    return Symbol()
        .place(part("street"), at(-200, -113).scaled(0.5))
        .place(little(0, Act::ArmsUp), at(-30, 2 * reach() * 0.7 - 68).scaled(0.7))
        .place(little(4, Act::Still, Eyes::Wide, Mouth::Oh), at(24, 62).scaled(0.56).turned(28));
}

const ActivityEntry entry{"ShakingMonsters", scene, icon};

} // namespace
} // namespace art
