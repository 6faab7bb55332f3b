// Letter wrecker: a demolition yard, where the cat rides the crane's ball.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/things/Effects.h"
#include "art/things/Words.h"
#include "com/games/literacy/LIT_LetterWrecker.h"
#include "com/ui/elements/CustomClickable.h"

#include <cmath>
#include <numbers>

namespace art {
namespace {

using Rules = com::games::LIT_LetterWrecker;

/// The positions in the word list that each level asks, the second left out. The list brings in letters as they are
/// taught.
constexpr std::pair<int, int> levelRanges[] = {{1, 17}, {17, 44}, {35, 58}};

constexpr double ground = 492;
// The wrecker is placed at x 0 and this height, so its x values are the scene's own and its y
// values count down from the jib. A knockDrop of 240 puts the load at 336 in the scene, 156 above
// the foot of the walls.
constexpr double jibY = 96;
constexpr double restingX = 640, restingDrop = 172, knockDrop = 240;

// The wrecker's frames.
constexpr int hit3 = 2, hit3End = 12, hit0 = 13, hit0End = 28, end = 38;

constexpr double posterX(int index) {
    return spread(index, 4, 146);
}

Art part(const std::string& name) {
    return "literacy/wrecking#" + name;
}

// Frames follow the order of the rules' list, and the levels become segments "l0", "l1" and "l2"
// over them. The ranges are plain positions, so a word put into the middle of the list shifts the
// later ones and levelRanges has to move with it.
Symbol pictures() {
    std::vector<std::string_view> words;
    for (const auto& item : Rules::itemList) words.push_back(item.word);
    Symbol frames = things::wordFrames(words);
    int level = 0;
    for (const auto& [first, last] : levelRanges) frames.segment(first, last, numbered("l", level++));
    return frames;
}

/// A piece of wall with its poster, standing on its origin.
Symbol poster() {
    // The wall is crushed to about a third of its height by frame 4, and the rubble replaces it on
    // 5. The puff of dust starts on 4, so it is already there when the two change over.
    constexpr int down = 5, last = 16;
    const Move crumple = keys({{1, {}}, {2, Pose{}.stretched(1.08, 0.8)}, {down - 1, Pose{}.stretched(1.15, 0.35)}});
    // The poster and its letter are separate layers at the same spot that share this one move, so
    // the letter stays on the paper as it falls.
    const Move flutter = keys({{1, {}},
                               {4, at(0, -10).scaled(0.9).turned(-18), Ease::Out},
                               {9, at(8, 50).stretched(0.8, 0.7).turned(14)},
                               {14, at(0, 96).stretched(0.85, 0.3), Ease::Out}});
    return Symbol::of<com::ui::elements::CustomClickable2>()
        .stopAt(last)
        .place(part("wall"), during(1, down - 1), crumple)
        .place(part("rubble"), from(down), squash(down))
        .repeat(6,
                [](Symbol& self, int i) {
                    // The bricks land on frames 9, 10 and 11 by turns, the later ones lower: -130
                    // + 134 + 9 * 2 leaves the last of each three at 22 below the wall's foot.
                    const int lands = 9 + i % 3;
                    const double x = spread(i, 6, 20, 0);
                    self.place(part("brick"), at(x, -130), from(2),
                               fly(2, lands, {x * 0.5, 134.0 + 9 * (i % 3)}, 150 + 40 * jitter(i)),
                               turn(2, lands, i % 2 ? 360 : -350));
                })
        .place(part("poster"), at(0, -78), flutter)
        .child("letter", "Letter", at(0, -78).scaled(1.5), flutter)
        .place(effects::puff(1.3), at(0, -20), from(down - 1))
        .sound(2, "WreckerKnocks");
}

/// The trolley's place along the jib as x, the length of cable let out as y, and the cable's swing as the rotation.
Pose rigging(int frame) {
    // Made once, on the first call. Both blows end with the cable straight and 240 let out above
    // the poster. Frame 13 follows directly on the blow to poster 3, so the course jumps back
    // beside its resting place there, and hit0 sets out from near rest and not from the other
    // wall.
    static const Move course = keys({
        {1, at(restingX, restingDrop)},
        {hit3 + 3, at(posterX(3), 140).turned(-10)},
        {hit3End - 3, at(posterX(3), 128).turned(5)},
        {hit3End, at(posterX(3), knockDrop), Ease::In},
        {hit0, at(restingX - 8, restingDrop).turned(-6), Ease::Jump},
        {hit0 + 4, at(420, 150).turned(-26), Ease::In},
        {hit0 + 9, at(posterX(0), 135).turned(20), Ease::Out},
        {hit0End - 3, at(posterX(0), 128).turned(-5)},
        {hit0End, at(posterX(0), knockDrop), Ease::In},
        {hit0End + 3, at(posterX(0), knockDrop + 70), Ease::Out},
        {end, at(posterX(0), restingDrop + 20)},
    });
    return course(frame);
}

Pose trolley(int frame) {
    return at(rigging(frame).x, 0);
}

// The cable is drawn 100 long from its top end, so a drop of 172 stretches it by 1.72. The stretch
// comes after the turn, to run along the slanting cable.
Pose cable(int frame) {
    const Pose rig = rigging(frame);
    return at(rig.x, 0).turned(rig.rotation).stretched(1, rig.y / 100);
}

// Works out the lower end of the cable, as the load must hang there without being stretched with
// it. With the trolley at 420, a drop of 150 and a swing of -26 degrees, the load is at about
// (486, 135): it trails to the right as the trolley runs left. The sign of the sine has to agree
// with the turn in cable().
Pose load(int frame) {
    const Pose rig = rigging(frame);
    const double swing = rig.rotation * std::numbers::pi / 180;
    return at(rig.x - rig.y * std::sin(swing), rig.y * std::cos(swing)).turned(rig.rotation);
}

// The hard hat and the missing shadow are set last, so they replace whatever the caller's acting
// says about them.
Symbol rider(Act act, cast::Acting acting = {}) {
    acting.hat = cast::hat(cast::Hat::Hard, colour::yellow);
    acting.shadow = false;
    return Symbol().place(part("ball")).place(cast::cat(act, acting), at(0, -32).scaled(0.54));
}

// The cat has just one frame of cheering after hit3, because frame 13 already belongs to hit0.
// After hit0 come ten more, 29 to 38, in which the load sinks a further 70 and is then drawn up to
// a drop of 192.
Symbol wrecker() {
    const Symbol whooping = rider(Act::ArmsUp, {.eyes = Eyes::Wide, .mouth = Mouth::Wide});
    return Symbol::of<com::tools::CustomMovieClip>()
        .stopAt(1)
        .segment(hit3, hit3End, "hit3")
        .segment(hit0, hit0End, "hit0")
        .lastFrame(end)
        .place(box({-3, 0, 6, 100}, colour::ink), Move(cable))
        .place(part("trolley"), Move(trolley))
        .place(rider(Act::Idle), on(1), Move(load))
        .place(whooping, during(hit3, hit3End - 1), Move(load))
        .place(rider(Act::Cheer), on(hit3End), Move(load))
        .place(whooping, during(hit0, hit0End), Move(load))
        .place(rider(Act::Cheer), from(hit0End + 1), Move(load))
        .sound(hit3, "WreckerWinds")
        .sound(hit0, "WreckerWinds");
}

// The wrecker goes on last, in front of the posters. Its course reaches slots 0 and 3 only, so
// slots 1 and 2 have no blow to play.
Symbol scene() {
    const cast::TownLook foreman{
        .colour = colour::orange, .face = cast::Face::Moustache, .hat = cast::Hat::Hard, .hatColour = colour::paper};
    return Symbol::of<Rules>()
        .place("literacy/demolition-yard", decor)
        .place(cast::townsman(Act::Idle, foreman), at(748, 506).scaled(0.9), decor)
        .place(part("board"), at(400, 226), decor)
        .child("itemClip", pictures(), at(400, 226).scaled(1.35), decor)
        .repeat(4, [](Symbol& self, int i) { self.child(numbered("slot", i), "letterposter", at(posterX(i), ground)); })
        .child("wrecker", "cat", at(0, jibY), decor);
}

Symbol icon() {
    // Put together first, so that the wall, the poster and the letter tilt as one.
    const Symbol wall = Symbol()
                            .place(part("wall"))
                            .place(part("poster"), at(0, -78))
                            .place(text("m", {.size = 96, .bold = true}), at(0, -52));
    return Symbol()
        .place("literacy/demolition-yard", at(-150, -100).scaled(0.32))
        .place(wall, at(-22, 68).scaled(0.62).turned(-12))
        .place(Symbol().place(box({-4, -160, 8, 160}, colour::ink)).place(part("ball")),
               at(40, -8).scaled(0.72).turned(12))
        .place(part("brick"), at(-20, -54).scaled(0.8).turned(-30));
}

// scene() asks for these two symbols by name, so "letterposter" and "cat" must be the same in both
// places.
const Entry posterEntry{"letterposter", poster};
const Entry wreckerEntry{"cat", wrecker};
const ActivityEntry entry{"LetterWrecker", scene, icon};

} // namespace
} // namespace art
