// b or d: a television quiz, with the question on the big screen and a contestant beside each card.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/controls/Controls.h"
#include "art/things/Effects.h"
#include "com/control/BasicButton.h"
#include "com/games/literacy/LIT_BorD.h"

namespace art {
namespace {

using Rules = com::games::LIT_BorD;

constexpr double letterSize = 130;
/// Puts the middle of a b on the origin, so that it turns and mirrors on the spot.
constexpr double baseline = 50;
constexpr double slotSpacing = 132;

Art part(const char* name) {
    return std::string("literacy/quiz-show#") + name;
}

/// The font's b and d are not each other's mirror image, so both are made from one drawing.
Symbol glyph(char letter) {
    if (letter == 'b') return Symbol().place(part("b"));
    if (letter == 'd') return Symbol().place(part("b"), Pose{}.flipped());
    return Symbol().place(text({letter}, {.size = letterSize}), at(0, baseline));
}

Symbol letter() {
    Symbol frames;
    int frame = 0;
    for (const char each : Rules::letters) {
        ++frame;
        frames.label(frame, std::string{each}).child("letter_case", glyph(each), on(frame));
    }
    return frames.stopAt(1);
}

Symbol staticScreen() {
    const auto snow = [](double sx, double sy) -> Art {
        return Symbol().place(part("snow"), Pose{}.stretched(sx, sy));
    };
    return flipbook({snow(1, 1), snow(-1, 1), snow(-1, -1), snow(1, -1)}, 2)
        .place(text("?", {.size = 104, .colour = colour::purple, .bold = true}), at(0, 38));
}

Symbol slot(const Pose& letterPose) {
    return Symbol()
        .stopAt(1)
        .child("static_screen", staticScreen(), on(1))
        .child("letter", letter(), letterPose, on(2));
}

Symbol placard() {
    return Symbol()
        .stopAt(1)
        .place(part("screen"), on(1))
        .child("slot0", slot(Pose{}.scaled(1.2)), on(1))
        .place(part("wide-screen"), on(2))
        .repeat(3, [](Symbol& self, int i) {
            self.child(numbered("slot", i), slot(at(0, -10)), at(spread(i, 3, slotSpacing, 0), 0), on(2));
        });
}

/// Pressed in, then lifted for everyone to see while the letter is said. A right one jumps for joy.
Move cardStory() {
    const Pose lifted = at(0, -16).scaled(1.1);
    return keys({{1, {}},
                 {2, at(0, 10).stretched(1.04, 0.9), Ease::Jump},
                 {Rules::pressFrame, at(0, 8).stretched(1.03, 0.93)},
                 {Rules::pressFrame + 4, lifted, Ease::Overshoot},
                 {Rules::pressFrame + 9, lifted},
                 {Rules::pressFrame + 11, lifted.scaled(1.08)},
                 {Rules::decisionFrame - 1, lifted},
                 {Rules::celebrationFrame, lifted},
                 {Rules::celebrationFrame + 2, lifted.moved(0, -22).turned(-8)},
                 {Rules::celebrationFrame + 4, lifted.moved(0, -16).turned(8)},
                 {Rules::lastFrame, {}}});
}

/// The letter has to ride on the card, but a clip that code has mirrored no longer follows a move. So the two move
/// together as one unnamed group.
Symbol side(double outwards, Colour colour, const cast::TownLook& look) {
    const Art face =
        Symbol().place(picture("literacy/quiz-show#card", colour)).child("letter", letter(), Pose{}.scaled(1.15));
    const Pose stand = at(outwards * 178, 92).scaled(1.5);
    const int speech = Rules::pressFrame + 9;
    return Symbol()
        .stopAt(Rules::decisionFrame)
        .place(cast::townsman(Act::Idle, look), stand, on(1), decor)
        .place(cast::townsman(Act::Surprised, look), stand, during(2, speech - 1), decor)
        .place(cast::townsman(Act::Talk, look), stand, during(speech, Rules::celebrationFrame - 1), decor)
        .place(cast::townsman(Act::Cheer, look), stand, during(Rules::celebrationFrame, Rules::lastFrame), decor)
        .place(picture("literacy/quiz-show#podium", colour), at(0, 80), decor)
        .place(part("rosette"), at(0, -16), from(Rules::celebrationFrame), popIn(Rules::celebrationFrame, 3), spin(90),
               decor)
        .place(effects::sparkles(170), from(Rules::celebrationFrame))
        .place(face, cardStory())
        .sound(Rules::celebrationFrame, "TaDa");
}

Symbol twinkling(int phase) {
    const Move glow = [=](int frame) { return Pose{}.scaled(0.9 + 0.3 * wave(frame + phase, 24)); };
    return looping(24, part("twinkle"), glow);
}

Symbol scene() {
    constexpr Point twinkles[] = {{96, 150}, {136, 262}, {668, 272}, {742, 112}};
    return Symbol::of<Rules>()
        .place(part("studio"), decor)
        .repeat(4, [&](Symbol& self, int i) { self.place(twinkling(i * 7), at(twinkles[i]), decor); })
        .child("placard", placard(), at(400, 190), decor)
        .child("side0", side(-1, colour::orange, cast::townLook(1)), at(290, 424))
        .child("side1", side(1, colour::green, cast::townLook(4)), at(510, 424))
        .child("speakerButton", controls::speakerButton(Symbol::of<com::control::BasicButton>()),
               at(696, 190).scaled(1.15));
}

Symbol icon() {
    const auto card = [](char letter, Colour colour) {
        return Symbol().place(picture("literacy/quiz-show#card", colour)).place(glyph(letter), Pose{}.scaled(1.15));
    };
    return Symbol()
        .place(part("studio"), at(-160, -130).scaled(0.4))
        .place(card('b', colour::orange), at(-34, -22).scaled(0.46).turned(-8))
        .place(card('d', colour::green), at(34, 24).scaled(0.46).turned(8));
}

const ActivityEntry entry{"BorD", scene, icon};

} // namespace
} // namespace art
