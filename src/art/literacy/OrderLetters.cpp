// Order letters: an autumn glade, with a row of stumps for the letter creatures to stand on.
#include "art/Catalogue.h"
#include "art/things/Effects.h"
#include "com/games/literacy/LIT_OrderLetters.h"

#include <cmath>

namespace art {
namespace {

using Rules = com::games::LIT_OrderLetters;

// The position here is also the frame in man(), less one. If mostLetters grows, a colour must be
// added too, as the language fills missing entries with a default value and does not complain.
constexpr std::array<Colour, Rules::mostLetters> furs{colour::red, colour::blue, colour::green, colour::purple,
                                                      colour::orange};

// Figures, stumps and spots are tied together through this height: a stump goes at 228 - 30 + 74 -
// 2 = 270, just under the soles of the figure on it.
constexpr double spotRow = 228;
/// A figure stands above its spot, so that the spot's reach takes in the stump.
constexpr double perch = -30;
constexpr double creatureRow = 432;
/// From the middle of a creature down to the ground.
constexpr double soles = 74;
constexpr int danceFrames = 28;

std::string glade(const std::string& part) {
    return "literacy/autumn-glade#" + part;
}

/// Standing on frame 1, and kicking in the air on frame 2.
Symbol feet(const Art& standing) {
    // The legs are given opposite sways, so one swings forward as the other swings back.
    const Symbol kicking = Symbol()
                               .lastFrame(4)
                               .place(glade("leg"), at(-22, 54), sway(24, 4))
                               .place(glade("leg"), at(22, 54), sway(-24, 4));
    return choices({standing, kicking});
}

/// Blinking on frame 1, and beaming on frame 2.
Symbol face(int index) {
    // Spreads the blinks so that the row does not blink in unison: creatures 0 to 4 blink at
    // frames 8, 25, 42, 19 and 36. The remainder is below 40, so blink is at most 47 and there is
    // room for open eyes before frame 54.
    const int blink = 8 + index * 17 % 40;
    const Symbol blinking = Symbol()
                                .place(glade("face"), during(1, blink - 1))
                                .place(glade("face-blink"), during(blink, blink + 1))
                                .place(glade("face"), during(blink + 2, 54));
    return choices({blinking, glade("face-happy")});
}

/// A frame for each colour of fur.
Symbol man(int index, const Art& standing) {
    // Used twice because the card has to come between fur and paws, so that the paws are drawn
    // holding it. The inner function copies the part's name, since it is run after this call has
    // returned.
    const auto inEachColour = [](const std::string& part) {
        return [=](Symbol& self, int i) { self.place(picture(glade(part), furs[i]), on(i + 1)); };
    };
    return Symbol()
        .stopAt(1)
        .child("feet", feet(standing))
        .repeat(furs.size(), inEachColour("fur"))
        .child("face", face(index))
        .place(glade("card"))
        .repeat(furs.size(), inEachColour("paws"))
        .child("letter", "Letter", at(0, 20));
}

/// A wave of hops along the row, a sway all together, or somersaults one after another.
Move dance(int number, int index, int first) {
    // The last creature, index 4, starts its hop 8 frames in and ends it at 26, within the 28
    // frames of a dance. A longer row or a longer hop needs a larger danceFrames.
    const int last = first + danceFrames - 1;
    const int turnToGo = first + 2 * index;
    if (number == 0) return between(first, last, hop(turnToGo, turnToGo + 18, 40, 2));
    if (number == 1)
        return between(first, last - 1, [=](int frame) {
            // The count runs from 1 to 27, which is three whole swings of nine frames, so the
            // creature comes back upright before the dance ends. There is no index in it, which
            // keeps the row together. Taking the size of the swing lifts the creature on both
            // sides, twice a swing.
            const double swing = wave(frame - first + 1, 9);
            return at(8 * swing, -14 * std::abs(swing)).turned(16 * swing);
        });
    // The roll starts a frame after take-off and finishes a frame before landing, so the creature
    // touches down upright. The squash starts on the landing frame.
    return between(first, last,
                   [leap = fly(turnToGo + 2, turnToGo + 12, {}, 46), roll = turn(turnToGo + 3, turnToGo + 11, 360),
                    land = squash(turnToGo + 12, 0.15)](int frame) { return leap(frame) + roll(frame) + land(frame); });
}

Symbol dancer(int index) {
    // Frame 1 is the rest, so the dances begin at 2, 30 and 58, and each ends on the frame before
    // the next would begin.
    const auto start = [](int number) { return 2 + number * danceFrames; };
    // Run at the first frame of each dance, as a jump may enter at any of the three. Frame 2 is
    // the beaming face of face().
    const auto beam = [](Clip& creature) { creature.child("man.face").gotoAndStop(2); };
    return Symbol()
        .stopAt(1)
        .repeat(Rules::danceCount,
                [&](Symbol& self, int number) {
                    const int last = start(number + 1) - 1;
                    self.segment(start(number), last, numbered("celebrate", number))
                        .script(start(number), beam)
                        .place(effects::sparkles(100), at(0, -20), during(start(number) + 4 + 2 * index, last));
                })
        .child("man", man(index, glade("feet")), dance(0, index, start(0)), dance(1, index, start(1)),
               dance(2, index, start(2)));
}

Symbol creature(int index) {
    // The shadow belongs to the feet here, as this creature stands on the ground. The dancers are
    // given feet without one, since they leave their places. Wrapping "man" inside "creature"
    // gives the same path, creature.man, as in an answer spot.
    const Symbol onTheGround = Symbol().place(glade("shadow")).place(glade("feet"));
    return Symbol()
        .child("creature", Symbol().child("man", man(index, onTheGround)), decor)
        .child("hitBox", hitArea({-60, -88, 120, 88 + soles}));
}

/// Its pips count the stumps off, to show at which end the row begins.
Symbol stump(int index) {
    // The first stump gets one pip and the fifth gets five. They are centred on 2 because the
    // stump itself is drawn 2 to the right.
    return Symbol().place(glade("stump"), at(2, 0)).repeat(index + 1, [=](Symbol& self, int pip) {
        self.place(glade("pip"), at(spread(pip, index + 1, 13, 2), 41));
    });
}

/// It leaves the treetops, flutters down and fades on the ground.
Symbol fallingLeaf(Colour colour) {
    constexpr int frames = 96;
    // Four whole flutters of 24 fit in the 96 frames, so the sideways swing meets itself when the
    // leaf starts over. The drop back to the top is hidden by the fades at both ends.
    const Move flutter = [](int frame) { return at(22 * wave(frame, 24), 0).turned(-35 * wave(frame, 24)); };
    return looping(frames, picture(glade("leaf"), colour), slide(1, frames, {0, 300}, Ease::Linear), flutter,
                   fadeIn(1, 6), fadeOut(frames - 8, frames));
}

Symbol scene() {
    // Makes the function that repeat calls for one row, copying the height and options into it.
    // Only the height is set here, with x left at 0 for the whole row. Stumps are added before
    // answers, so that the figures stand in front.
    const auto row = [](const char* stem, double y, auto make, auto... options) {
        return [=](Symbol& self, int i) { self.child(numbered(stem, i), make(i), at(0, y), options...); };
    };
    const auto spot = [](int index) { return Symbol().child("creature", dancer(index), at(0, perch)); };
    return Symbol::of<Rules>()
        .place(glade("glade"), decor)
        .place(fallingLeaf(0xEE8B66), at(52, 80), startingAt(20), decor)
        .place(fallingLeaf(0xF7B65E), at(752, 80), startingAt(64), decor)
        .repeat(Rules::mostLetters, row("stump", spotRow + perch + soles - 2, stump, decor))
        .repeat(Rules::mostLetters, row("answer", spotRow, spot, decor))
        .repeat(Rules::mostLetters, row("creature", creatureRow, creature));
}

Symbol icon() {
    const auto figure = [](Colour fur, const std::string& letter) {
        return Symbol()
            .place(glade("feet"))
            .place(picture(glade("fur"), fur))
            .place(glade("face"))
            .place(glade("card"))
            .place(picture(glade("paws"), fur))
            .place(text(letter, {.size = 76, .bold = true}), at(0, 46));
    };
    // The middle figure comes after the stump and so stands before it, 48 higher than its
    // neighbours. From left to right the cards read a, b, c.
    return Symbol()
        .place(glade("glade"), at(-120, -90).scaled(0.3))
        .place(figure(furs[0], "a"), at(-50, 28).scaled(0.52))
        .place(figure(furs[2], "c"), at(50, 28).scaled(0.52))
        .place(glade("stump"), at(0, 20).scaled(0.5))
        .place(figure(furs[1], "b"), at(0, -20).scaled(0.56));
}

const ActivityEntry entry{"OrderLetters", scene, icon};

} // namespace
} // namespace art
