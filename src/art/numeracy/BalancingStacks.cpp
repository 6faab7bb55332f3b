// Balancing stacks: jugglers in a circus ring, each under a swaying stack.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/controls/Controls.h"
#include "art/things/Effects.h"
#include "com/games/numeracy/NUM_BalancingStacks.h"

namespace art {
namespace {

using Rules = com::games::NUM_BalancingStacks;
using com::tools::CustomMovieClip;
using com::ui::elements::CustomButton;

constexpr std::array<const char*, Rules::objectKinds> objectNames{
    "book", "teacup",   "present",  "drum",       "cheese",  "doughnut", "fish",  "tortoise",
    "loaf", "cushion",  "suitcase", "watermelon", "pumpkin", "cake",     "pie",   "burger",
    "bowl", "saucepan", "hat",      "crown",      "shoe",    "car",      "bus",   "boat",
    "log",  "tyre",     "brick",    "basket",     "sweet",   "ladybird", "whale", "frog"};

constexpr double objectHeight = 38;
constexpr double ringFloor = 484;

// A man's frames after his wobble.
constexpr int drop = Rules::wobbleFrames + 1;
constexpr int cheer = drop + 9;
constexpr int end = cheer + 15;

Art object(const char* name) {
    return std::string("numeracy/stack-objects#") + name;
}

Symbol anyObject() {
    std::vector<Art> kinds;
    for (const char* name : objectNames) kinds.push_back(object(name));
    return choices(kinds);
}

/// The higher an object is, the further it sways.
Move wobble(int height) {
    return between(1, Rules::wobbleFrames, [=](int frame) {
        const double lean = wave(frame, Rules::wobbleFrames);
        return at(lean * 0.16 * height * height, 0).turned(lean * 0.5 * height);
    });
}

/// Tossed up, it turns over and lands in a heap on one side of the man or the other.
Move topple(int height, Point start) {
    const double side = height % 2 == 0 ? -1 : 1;
    const int layer = height / 2;
    const Point heap{side * (74 + 10 * jitter(height)), 6 - layer * objectHeight * 0.8};
    const int landing = drop + 6 + layer;
    const Move flight = fly(drop, landing, heap - start, 110);
    const Move somersault = turn(drop, landing, side * 360 + 10 * jitter(height, 1));
    return [=, bump = squash(landing)](int frame) { return flight(frame) + somersault(frame) + bump(frame); };
}

Symbol man(const cast::TownLook& look) {
    const Point hands = cast::anchors(Who::Townsman).overhead;
    const Art item = anyObject();
    return Symbol::of<CustomMovieClip>()
        .label(drop, "drop")
        // He still holds the stack as it starts to tip, and lets go when it flies.
        .place(cast::townsman(Act::ArmsUp, look), during(1, drop))
        .place(cast::townsman(Act::Surprised, look), during(drop + 1, cheer - 1))
        .place(cast::townsman(Act::Cheer, look), during(cheer, end))
        .repeat(Rules::tallestStack,
                [&](Symbol& self, int i) {
                    // Staggered, so that even square objects read one by one.
                    const Point slot = hands + Point{i % 2 == 0 ? -5.0 : 5.0, -i * objectHeight};
                    self.child(numbered("item", i), item, at(slot), wobble(i), topple(i, slot));
                })
        .place(effects::sparkles(110), at(hands), from(cheer));
}

Symbol scene() {
    // The third man comes on only at the hardest level, so he has the middle.
    constexpr std::array<double, Rules::menCount> manX{190, 610, 400};
    return Symbol::of<Rules>()
        .place("numeracy/circus#tent", decor)
        .repeat(Rules::menCount,
                [&](Symbol& self, int i) {
                    self.child(numbered("man", i), man(cast::townLook(i)), at(manX[i], ringFloor), decor);
                })
        .place("numeracy/circus#sign", at(240, 552), decor)
        .child("objectClip", anyObject(), at(224, 566).scaled(0.75), decor)
        .place(controls::numeral("?", 44), at(280, 567), decor)
        .repeat(3, [](Symbol& self, int i) {
            self.child(numbered("num", i), controls::numberTile(Symbol::of<CustomButton>()),
                       at(spread(i, 3, 104, 472), 546));
        });
}

Symbol icon() {
    const Point hands = cast::anchors(Who::Townsman).overhead;
    const Symbol juggler = Symbol()
                               .place(cast::townsman(Act::ArmsUp, cast::townLook(0)))
                               .place(object("drum"), at(hands))
                               .place(object("drum"), at(hands).moved(4, -objectHeight).turned(5));
    return Symbol().place("numeracy/circus#tent", at(-160, -130).scaled(0.4)).place(juggler, at(0, 80).scaled(0.68));
}

const ActivityEntry entry{"BalancingStacks", scene, icon};

} // namespace
} // namespace art
