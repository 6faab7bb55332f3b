// Bottle tunes: the dog plays on a roof terrace by moonlight, with a spoon and a row of bottles.
#include "art/Catalogue.h"
#include "art/computing/Percussionist.h"
#include "art/things/Effects.h"
#include "com/games/computing/ICT_BottleTunes.h"

namespace art {
namespace {

using Rules = com::games::ICT_BottleTunes;
using percussionist::Stroke;

/// By pitch, from the highest. The more water a bottle holds, the lower it rings.
constexpr std::array<Colour, Rules::mostBottles> waters{colour::purple, colour::blue,   colour::green,
                                                        colour::yellow, colour::orange, colour::red};

constexpr double tableTop = 514;
constexpr double bottleHeight = 204;
// Shared by the resting and cheering frames, so he returns to the same spot.
constexpr Pose dogAtRest = at(400, 306).scaled(1.04);

// Places both the bottles and the dog, which keeps him behind the bottle with the same index and
// count. The fullest row takes 108, the width of a bottle's hit area.
double bottleX(int index, int count) {
    return spread(index, count, count == Rules::mostBottles ? 108 : 128, 392);
}

// Pitches count from 1 and the colours from 0, so pitch 1 is purple and pitch 6 is red. A pitch
// outside the list makes `at` throw.
Symbol filledBottle(int pitch) {
    return Symbol()
        .place("computing/bottles#glass")
        .place(picture(numbered("computing/bottles#water", pitch), waters.at(pitch - 1)))
        .place("computing/bottles#outline");
}

Symbol glass(int pitch) {
    // A ring starts on frame 2 and jumps back to rest from frame 11, ready to be played again. The
    // dance starts on frame 12 and stays on frame 25.
    constexpr int ring = 2, rung = 11, dance = 12, danced = 25;
    const Colour water = waters.at(pitch - 1);
    // Whole-number division makes neighbours leap in pairs, the lowest first. In a range of six,
    // pitches 6 and 5 leap on frame 12, 4 and 3 on 13, 2 and 1 on 14. The last hop then ends on
    // 23, before the dance stops.
    const int leap = dance + (Rules::mostBottles - pitch) / 2;
    const Art note = picture("things/effects#note", water);
    return Symbol()
        .stopAt(1)
        .label(ring, "ring")
        .gotoAndStopAt(rung, 1)
        .label(dance, "dance")
        .stopAt(danced)
        .place("computing/bottles#glow", at(0, -96), during(ring, rung - 1), fadeOut(rung - 4, rung))
        .place(filledBottle(pitch), wiggle(ring, rung - 1, 5), squash(ring, 0.08), hop(leap, leap + 9, 34))
        .place(note, at(-44, -bottleHeight + 20).scaled(1.3), during(ring, rung - 1), decor,
               slide(ring, rung, {-50, -70}, Ease::Out), fadeOut(rung - 3, rung))
        .place(note, at(0, -bottleHeight - 20).scaled(1.2), from(dance), decor, popIn(leap),
               slide(leap, danced, {0, -70}, Ease::Out));
}

// Each frame holds one whole row, the smallest on frame 1 and each later one a bottle longer.
// Names start again from 0 in every row, so the same name means a different bottle on another
// frame.
Symbol bottles() {
    Symbol row = Symbol().stopAt(1);
    for (int layout = 0; layout < std::ssize(Rules::pitch); ++layout) {
        const int count = Rules::fewestBottles + layout;
        for (int i = 0; i < count; ++i) {
            // The bottle's origin is its foot on the table, so the hit area reaches upwards from 0
            // to -204.
            const Symbol bottle = Symbol()
                                      .place(hitArea({-54, -bottleHeight, 108, bottleHeight}))
                                      .child("glass", glass(Rules::pitch[layout][i]), decor);
            row.child(numbered("instr", i), bottle, at(bottleX(i, count), tableTop), on(layout + 1));
        }
    }
    return row;
}

// Fixes the player as the dog, which leaves the one-argument form that dogLayer takes; spoonArm
// does likewise.
Symbol body(Stroke stroke) {
    return percussionist::body(Who::Dog, stroke);
}

Symbol spoonArm(Stroke stroke) {
    return percussionist::arm(Who::Dog, stroke, "computing/bottles#spoon", -118);
}

/// One layer of the dog: at rest, then behind each bottle of each row, then cheering.
Symbol dogLayer(Symbol (*drawing)(Stroke), const Art& cheer) {
    // Both layers are built here, so their frames match and they must be moved together.
    Symbol layer = Symbol().stopAt(1).child("dog", drawing(Stroke::Resting), dogAtRest, on(1));
    const Art playing = choices({drawing(Stroke::Raised), drawing(Stroke::Down)});
    int frame = 2;
    for (int count = Rules::fewestBottles; count <= Rules::mostBottles; ++count) {
        // The label marks the first bottle of a row, and bottle `i` lies `i` frames after it. If
        // the smallest row had 4 bottles, its label would be on frame 2 and the next on frame 6.
        layer.label(frame, numbered("b", count));
        for (int i = 0; i < count; ++i)
            layer.child("dog", playing, at(bottleX(i, count), 350).scaled(1.12), on(frame++));
    }
    // By now `frame` is one past the last bottle of the longest row, so cheering has a frame of
    // its own.
    return layer.label(frame, "cheer").place(cheer, dogAtRest, on(frame));
}

// The bottles go between the two layers of the dog, which puts his body behind them and his spoon
// arm in front. When he cheers, the back layer shows the whole dancing dog and the front one just
// the confetti and its sound.
Symbol scene() {
    const Symbol applause = Symbol().place(effects::confetti(260), at(0, 60)).sound(1, "BottleFlourish");
    return Symbol::of<Rules>()
        .place("computing/roof-terrace#terrace", decor)
        .place(swaying("computing/roof-terrace#star", 20, 36), at(226, 122), decor)
        .place(cast::bird(Act::Idle, colour::slate), at(40, 204).scaled(0.62), decor)
        .place(cast::bird(Act::Idle, colour::pink), at(760, 204).scaled(0.62).flipped(), decor)
        .child("char_mc", dogLayer(body, cast::dog(Act::Dance)))
        .child("bottles", bottles())
        .child("head_mc", dogLayer(spoonArm, applause), decor);
}

Symbol icon() {
    return Symbol()
        .place("computing/roof-terrace#terrace", at(-400, -130).scaled(0.75))
        .repeat(3, [](Symbol& self,
                      int i) { self.place(filledBottle(6 - 2 * i), at(spread(i, 3, 50, 0), 72).scaled(0.54)); })
        .place(picture("things/effects#note", colour::yellow), at(-26, -54).scaled(0.8))
        .place(picture("things/effects#note", colour::blue), at(26, -56).scaled(0.8));
}

const ActivityEntry entry{"BottleTunes", scene, icon};

} // namespace
} // namespace art
