// Missing letters: a lamplit street, where a detective dog is on the trail of a word.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/controls/Controls.h"
#include "art/things/Effects.h"
#include "art/things/Words.h"
#include "com/control/BasicButton.h"
#include "com/games/literacy/LIT_MissingLetters.h"
#include "com/phonics/Words.h"

namespace art {
namespace {

using Rules = com::games::LIT_MissingLetters;
using com::phonics::Words;

// Doubles as the origin of everything inside dog(), so points given in scene coordinates have
// dogSpot subtracted before they are placed there.
constexpr Point dogSpot{128, 470};
constexpr Point pictureCentre{452, 176};
constexpr Point placardCentre{452, 362};
constexpr Pose letterPose = at(0, 2).scaled(1.25);

// The dog's frames.
constexpr int waiting = Rules::instructionFrame + 1;
constexpr int cheerEnd = Rules::celebrationEnds[0];
// Counted back from the end that the rules give, so a celebration lasts 30 frames with both ends
// included, and moves along if the rules' number changes.
constexpr int cheer = cheerEnd - 29;
constexpr int danceEnd = Rules::celebrationEnds[1];
constexpr int dance = danceEnd - 29;

Art street(const std::string& part) {
    return "literacy/lamplit-street#" + part;
}

/// A level's words end two frames before its label. The easy ones have no letter groups and few letters to learn.
Symbol objects() {
    Symbol frames;
    int frame = 0;
    // The counter goes up before it is used, so the first word falls on frame 1, and both loops
    // share it, so the harder words carry on after the simple ones. A frame's label is the word
    // itself, which lets the picture be found by spelling.
    const auto add = [&](std::string_view word) {
        ++frame;
        frames.label(frame, word).place(things::word(word), on(frame));
    };
    for (const std::string_view word : Words::SIMPLE_WORDS) {
        add(word);
        if (word == "sock") frames.label(++frame, "m");
    }
    for (const std::string_view word : Words::HARDER_WORDS) add(word);
    return frames.label(frame + 2, "set5").stopAt(1);
}

/// Drawn where it takes drops, which is to one side of its origin.
Symbol slot() {
    // Gap, letter and hit area all move by the same shift, so what is seen stays in line with what
    // takes the drop. Frame 1 shows the gap and frame 2 the letter, while the hit area is there on
    // both.
    constexpr Point middle = Rules::dropShift;
    return Symbol()
        .stopAt(1)
        .place(hitArea(Rect::around(middle, 116, 150)))
        .place(street("gap"), at(middle), on(1))
        .child("letter", "Letter", at(middle).moved(0, 2).scaled(1.5), on(2));
}

Symbol placard() {
    return Symbol().label(1, "n3").place(street("placard")).repeat(Rules::unitCount, [](Symbol& self, int i) {
        // The row is moved back by dropShift.x to cancel the shift inside slot(), which leaves the
        // gaps centred on the placard. The step of 116 equals the width of a slot's hit area, so
        // neighbours meet without overlapping.
        self.child(numbered("slot", i), slot(), at(spread(i, Rules::unitCount, 116, -Rules::dropShift.x), 0));
    });
}

// Serves both the row of items and the dragItem, so the tile being dragged looks just like the one
// picked up.
Symbol tile() {
    return Symbol().place(street("tile")).child("letter", "Letter", letterPose);
}

Symbol tiles() {
    return Symbol().label(1, "n3").repeat(Rules::unitCount, [](Symbol& self, int i) {
        self.child(numbered("item", i), tile(), at(spread(i, Rules::unitCount, 122, 0), 0));
    });
}

/// The eyelids ride with the hat, so that they follow his head.
Art watchfulDog() {
    const cast::Anchors anchors = cast::anchors(Who::Dog);
    // Subtracting the top anchor turns the eyes' place on the dog into a place on the hat. The
    // lids start hidden over eyes that are drawn open, so a blink means showing this child for a
    // moment.
    const Symbol hat =
        Symbol().place(street("deerstalker")).child("blink", street("eyelids"), at(anchors.eyes - anchors.top), hidden);
    return cast::dog(Act::Idle, {.ownEyes = cast::eyes(Who::Dog, Eyes::Open), .hat = hat});
}

void addFireworks(Symbol& dog, int first) {
    constexpr std::array<Point, 4> bursts{{{650, 140}, {250, 130}, {700, 230}, {90, 140}}};
    constexpr std::array<Colour, 4> colours{colour::yellow, colour::pink, colour::green, colour::orange};
    for (int i = 0; i < std::ssize(bursts); ++i) {
        // The bursts overlap: with first at cheer + 1 they start at cheer + 1, + 6, + 11 and + 16,
        // and the last is gone after cheer + 25, inside the 30 frames of the cheer.
        const int bang = first + 5 * i;
        dog.place(picture("literacy/lamplit-street#firework", colours[i]), at(bursts[i] - dogSpot).scaled(0.3),
                  during(bang, bang + 9), grow(bang, bang + 7, 4.5, Ease::Out), fadeOut(bang + 6, bang + 10), decor);
    }
    dog.sound(first, "StreetFireworks");
}

Symbol dog() {
    const cast::Acting inHat{.hat = street("deerstalker")};
    // Green like the picture's frame, to tell it from the button that repeats the instruction.
    const Symbol speaker =
        controls::roundButton(Symbol::of<com::control::BasicButton>(), "controls/controls#speaker", colour::green);
    Symbol dog;
    addFireworks(dog, cheer + 1);
    // The two-frame loop holds the dog just after the instruction frame. The celebrations are
    // reached by jumping to right0 or right1, and the three dogs have frame ranges that must not
    // overlap, or two would be drawn at once.
    return dog.loop(waiting, waiting + 1)
        .label(cheer, "right0")
        .label(dance, "right1")
        .place(watchfulDog(), during(1, cheer - 1), decor)
        .place(cast::dog(Act::Cheer, inHat), during(cheer, cheerEnd), decor)
        .place(cast::dog(Act::Dance, inHat), during(dance, danceEnd), decor)
        .place(effects::sparkles(190), at(placardCentre - dogSpot), during(cheer, cheerEnd))
        .place(effects::confetti(), at(placardCentre - dogSpot), during(dance, danceEnd))
        .sound(dance + 1, "DetectiveDance")
        .child("speakerButton", speaker, at(76, -30), popOut(cheer));
}

Symbol scene() {
    // Later parts are drawn over earlier ones, so dragItem comes last to pass in front of the
    // placard, the dog and the other tiles.
    return Symbol::of<Rules>()
        .place(street("street"), decor)
        .place(street("frame"), at(pictureCentre), decor)
        .child("objects", objects(), at(pictureCentre).scaled(1.3), decor)
        .child("placard", placard(), at(placardCentre), decor)
        .child("dog", dog(), at(dogSpot))
        .child("items", tiles(), at(placardCentre.x, 534))
        .child("dragItem", tile(), decor);
}

Symbol icon() {
    const TextStyle style{.size = 60};
    return Symbol()
        .place(box(iconArea, 0x7A6FBC))
        .place(box(Rect::around({0, 42}, 150, 62), colour::ink, 14))
        .place(box(Rect::around({0, 42}, 143, 55), colour::paper, 11))
        .place(text("d", style), at(-46, 56).scaled(0.8))
        .place(street("gap"), at(0, 42).scaled(0.4))
        .place(text("g", style), at(46, 56).scaled(0.8))
        .place(street("tile"), at(4, -34).scaled(0.66).turned(10))
        .place(text("o", style), at(2, -18).scaled(1.2));
}

const ActivityEntry entry{"MissingLetters", scene, icon};

} // namespace
} // namespace art
