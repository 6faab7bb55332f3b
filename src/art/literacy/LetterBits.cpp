// Letter bits: a bakery, where a biscuit letter has lost a half and the dog waits to put the sprinkles on.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/things/Effects.h"
#include "com/games/literacy/LIT_LetterBits.h"

namespace art {
namespace {

using Rules = com::games::LIT_LetterBits;

/// In this order, and cut as they are, halves that look alike (the stems, the bowls, the arches, the dots) have numbers
/// that the rules never offer together.
constexpr std::string_view letters = "odtcihmagqeksurnbfvjywxpz";
static_assert(letters.size() == Rules::letterCount);

constexpr double biscuitSize = 1.08;
constexpr int sprinkleCount = 18;
constexpr Point trayCentre{400, 222};
constexpr Point dogSpot{124, 402};

// The dog's frames.
constexpr int windUp = 2;
constexpr int letGo = windUp + cast::throwFrame - 1;
constexpr int cheer = windUp + 12;
constexpr int end = cheer + 16;

Art biscuit(char letter, const std::string& part) {
    return "literacy/letter-biscuits#" + std::string{letter} + '-' + part;
}

/// Loose on frame 1, and in its place in the letter on frame 2.
Symbol half(int index) {
    const char letter = letters[index / 2];
    return choices({biscuit(letter, numbered("loose", index % 2)), biscuit(letter, numbered("set", index % 2))});
}

Symbol holder() {
    // The cutter shows the whole letter, or a stem could as well become an h as a b.
    constexpr Pose size = Pose{}.scaled(biscuitSize);
    return Symbol().stopAt(1).place("literacy/bakery#tray").repeat(Rules::letterCount, [&](Symbol& self, int i) {
        self.place(biscuit(letters[i], "cutter"), size, on(i + 1))
            .child("matchItem0", half(2 * i), size, on(i + 1))
            .child("matchItem1", half(2 * i + 1), size, on(i + 1));
    });
}

Symbol piece() {
    return Symbol().stopAt(1).place(hitArea(128, 196)).repeat(Rules::halfCount, [](Symbol& self, int i) {
        self.child("item", half(i), Pose{}.scaled(biscuitSize), on(i + 1));
    });
}

/// One of a pawful, thrown so that they land in a ring round the letter.
void throwSprinkle(Symbol& dog, int index) {
    constexpr Point paw{70, -130};
    const Point ring = Pose{}.turned(360.0 * index / sprinkleCount).matrix().map(Point{104 + 8 * jitter(index), 0});
    const int first = letGo + index % 3;
    dog.place(picture("literacy/bakery#sprinkle", colour::bright[index % colour::bright.size()]), at(paw), from(first),
              fly(first, first + 5, trayCentre - dogSpot + ring - paw, 70),
              turn(first, first + 5, 300 + 90 * jitter(index, 1)));
}

Symbol baker() {
    const cast::Acting inHat{.hat = "literacy/bakery#chef-hat"};
    return Symbol()
        .place(cast::dog(Act::Idle, inHat), on(1))
        .place(cast::dog(Act::Throw, inHat), during(windUp, cheer - 1))
        .place(cast::dog(Act::Cheer, inHat), during(cheer, end))
        .repeat(sprinkleCount, throwSprinkle)
        .place(effects::sparkles(150), at(trayCentre - dogSpot), from(cheer))
        .sound(letGo, "Sprinkles")
        .sound(cheer + 2, "Bark");
}

Symbol scene() {
    // The third piece comes on only at the hardest level, so it has the middle.
    constexpr std::array<Point, 3> places{{{250, 492}, {550, 492}, {400, 492}}};
    return Symbol::of<Rules>()
        .place("literacy/bakery#room", decor)
        .repeat(3,
                [](Symbol& self, int i) {
                    self.place(looping(12, "literacy/bakery#flame", breathe(12, 0.12), sway(5, 6)),
                               at(spread(i, 3, 28, 683), 312).scaled(i == 1 ? 1.1 : 0.75), startingAt(1 + 4 * i),
                               decor);
                })
        .repeat(3, [&](Symbol& self,
                       int i) { self.child(numbered("napkin", i), "literacy/bakery#napkin", at(places[i]), decor); })
        .child("answerHolder", holder(), at(trayCentre), decor)
        .child("char", "dogsittingcopy", at(dogSpot), decor)
        .repeat(3, [&](Symbol& self, int i) { self.child(numbered("item", i), piece(), at(places[i])); });
}

Symbol icon() {
    constexpr Pose letter = at(-26, 0).scaled(0.74);
    return Symbol()
        .place(box(iconArea, colour::lighter(colour::pink, 0.5)))
        .place(biscuit('k', "cutter"), letter)
        .place(biscuit('k', "set0"), letter)
        .place(biscuit('k', "loose1"), at(36, -14).scaled(0.74).turned(16));
}

const Entry dogEntry{"dogsittingcopy", baker};
const ActivityEntry entry{"LetterBits", scene, icon};

} // namespace
} // namespace art
