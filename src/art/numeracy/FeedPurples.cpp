// Feed purples: the monster at his table in a diner, with the dog cooking behind him.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/numeracy/ThoughtBubble.h"
#include "art/things/Effects.h"
#include "com/games/numeracy/NUM_FeedPurples.h"

namespace art {
namespace {

using Rules = com::games::NUM_FeedPurples;
using com::tools::CustomMovieClip;

constexpr double tableEdge = 296;
constexpr double monsterScale = 1.17;
constexpr Point monsterFeet{(Rules::dropLeft + Rules::dropRight) / 2, 338};
constexpr Point ownPlate{monsterFeet.x, 346};

// The frames of his meal.
constexpr int gobble = 2;
constexpr int chew = 15;
constexpr int cheer = 25;
constexpr int end = 38;

/// Five in front and four behind: three in front, then the row behind, then the front row's ends, so that a plate's
/// burgers keep to its middle and reach its rim only when it holds eight or nine.
constexpr std::array<Point, Rules::mostBurgers> slots{
    {{0, 11}, {-43, 11}, {43, 11}, {-22, -28}, {22, -28}, {-65, -28}, {65, -28}, {-85, 9}, {85, 9}}};

Move intoMouth(int burger) {
    const Point mouth = monsterFeet + cast::anchors(Who::Monster).mouth * monsterScale + Point{0, 16};
    const int first = 1 + burger, last = first + 5;
    const Move flight = fly(first, last, mouth - ownPlate - slots[burger], 70);
    const Move shrink = grow(last - 1, last, 0);
    return [=, roll = turn(first, last, 50 * jitter(burger))](int frame) {
        return flight(frame) + roll(frame) + shrink(frame);
    };
}

Symbol plate(Colour rim, const std::function<Move(int burger)>& move) {
    return Symbol().place(picture("numeracy/meals#plate", rim)).repeat(Rules::mostBurgers, [&](Symbol& self, int i) {
        const int burger = Rules::mostBurgers - 1 - i;
        self.child(numbered("item", burger), "numeracy/meals#burger", at(slots[burger]), move(burger));
    });
}

Symbol servedPlate(Colour rim) {
    return plate(rim, [](int) { return keys({{1, Pose{}}}); }).place(hitArea({-112, -50, 224, 98}));
}

/// Only what shows above the table.
Symbol seated(const Art& monster) {
    return Symbol()
        .place(hitArea({monsterFeet.x - 200, 0, 400, tableEdge}), asMask)
        .place(monster, at(monsterFeet).scaled(monsterScale));
}

/// The creature: he waits on frame 1, and the rest is his meal.
Symbol standingcopy18b() {
    return Symbol::of<CustomMovieClip>()
        .place(seated(cast::monster(Act::Hold, {}, {.mouth = Mouth::Open})), on(1))
        .place(seated(cast::monster(Act::Hungry, {}, {.eyes = Eyes::Wide, .mouth = Mouth::Wide})),
               during(gobble, chew - 1))
        .place(seated(cast::monster(Act::Eat, {}, {.phase = cast::biteFrame})), during(chew, cheer - 1))
        .place(seated(cast::monster(Act::Dance)), during(cheer, end))
        .child("plate", plate(colour::purple, intoMouth).stopAt(chew), at(ownPlate), stoppedAt(1))
        .place(effects::hearts(), at(500, 220), from(cheer - 2))
        .place(effects::sparkles(150), at(monsterFeet.x, 110), from(cheer))
        .script(gobble, [](Clip& self) { self.child("plate").play(); })
        .sound(gobble, "Whoosh")
        .sound(chew - 3, "Munch")
        .sound(cheer - 2, "PurpleYum");
}

Symbol cook() {
    return Symbol()
        .place(cast::dog(Act::Idle, {.hat = Art("numeracy/diner#chef-hat"), .shadow = false}),
               at(104, 284).scaled(0.62))
        .place("numeracy/diner#hatch-front");
}

Symbol scene() {
    // The first two are the only ones at the easier levels.
    constexpr std::array<Point, Rules::plateCount> places{{{284, 542}, {522, 542}, {134, 436}, {666, 436}}};
    constexpr std::array rims{colour::blue, colour::red, colour::green, colour::pink};
    return Symbol::of<Rules>()
        .place("numeracy/diner#room", decor)
        .place(cook(), decor)
        .child("creature", standingcopy18b(), decor)
        .child("thoughtBubble", numeracy::thoughtBubble(numeracy::Thinker::OnLeft), at(566, 140), decor)
        .repeat(Rules::plateCount,
                [&](Symbol& self, int i) { self.child(numbered("plate", i), servedPlate(rims[i]), at(places[i])); });
}

Symbol icon() {
    return Symbol()
        .place("numeracy/diner#room", at(-175, -110).scaled(0.5))
        .place(cast::monster(Act::Still, {}, {.mouth = Mouth::Wide, .shadow = false}), at(0, 62).scaled(0.62))
        .place(picture("numeracy/meals#plate", colour::blue), at(0, 58).scaled(0.68))
        .repeat(3, [](Symbol& self, int i) { self.place("numeracy/meals#burger", at(spread(i, 3, 45, 0), 48)); });
}

const ActivityEntry entry{"FeedPurples", scene, icon};

} // namespace
} // namespace art
