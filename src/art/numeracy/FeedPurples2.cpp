// Feed purples two: Mr and Mrs Purple's picnic on a veranda, as the sun sets over the jungle.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/controls/Controls.h"
#include "art/numeracy/ThoughtBubble.h"
#include "art/things/Effects.h"
#include "com/control/BasicButton.h"
#include "com/games/numeracy/NUM_FeedPurples2.h"

#include <cmath>
#include <numbers>

namespace art {
namespace {

using Rules = com::games::NUM_FeedPurples2;
using numeracy::Thinker;

// This applies to the monster's drawing and not to the plate, so juggled() has to scale the
// mouth's anchor itself.
constexpr double purpleScale = 1.15;
/// From Mr Purple's feet. Hers is the mirror image.
constexpr Point plateOffset{-48, 22};

// The frames of a meal: the mangoes are juggled, caught in the mouth and chewed, and then comes an ending.
constexpr int juggle = 2;
constexpr int gape = 20;
constexpr int chew = 35;
constexpr int ending = Rules::endingChoiceFrame;
constexpr int rubOff = Rules::mealEndFrame + 10;

/// Rows of five that fill from the middle, so far apart that every mango has a whole finger's room.
Point slot(int mango) {
    // Mango 7 takes column 1 of the second row, {65, 34}. An index of 15 or more makes at() throw.
    constexpr std::array columns{0, -1, 1, -2, 2};
    constexpr std::array rows{-30.0, 34.0, -94.0};
    return {columns.at(mango % 5) * 65.0, rows.at(mango / 5)};
}

/// Up into a ring round the head, and then into the mouth.
Move juggled(int mango) {
    // The mouth as seen from the plate's origin, because the mangoes are the plate's children.
    const Point mouth = cast::anchors(Who::Monster).mouth * purpleScale + Point{0, 14} - plateOffset;
    // Mangoes are swallowed one frame apart: the first on 25, and mango 11 on 36, gone by 37 where
    // plate() stops. A higher index would need a later stop.
    const int caught = gape + 5 + mango;
    return [=](int frame) {
        // One lap takes 20 frames. Steps of 4/9 of a lap spread nine mangoes evenly round the ring
        // and keep consecutive ones far apart; a tenth would share the first one's place.
        const double angle = 2 * std::numbers::pi * (frame / 20.0 - mango * 4 / 9.0);
        const Point inRing = mouth + Point{128 * std::sin(angle), -66 - 120 * std::cos(angle)};
        const Point aloft = slot(mango) + (inRing - slot(mango)) * progress(frame, 1, 6, Ease::Out);
        const double fall = progress(frame, caught - 4, caught);
        const Point place = aloft + (mouth - aloft) * fall;
        // The child already stands at its slot, so only the difference is returned. On frame 1 it
        // is zero, with no turn and full size, which leaves the mango resting on the plate.
        return at(place - slot(mango)).turned(20 * (frame - 1)).scaled(frame > caught ? 0 : 1 - 0.35 * fall);
    };
}

Symbol plate() {
    const Art mango = Symbol().place("numeracy/meals#mango").place(hitArea(64, 64));
    return Symbol().stopAt(chew + 2).place("numeracy/meals#platter").repeat(Rules::slotCount, [&](Symbol& self, int i) {
        self.child(numbered("item", i), mango, at(slot(i)), juggled(i));
    });
}

Symbol& act(Symbol& purple, Kin kin, Act what, int first, int last, const cast::Acting& acting = {}) {
    return purple.place(cast::monster(what, {.kin = kin}, acting), Pose{}.scaled(purpleScale), during(first, last),
                        decor);
}

// The acts must meet without gaps or overlaps, or the monster would vanish or show twice. This
// part ends at ending, so each caller continues from ending + 1, and must also add a child named
// "plate" for the script to start.
Symbol meal(Kin kin) {
    Symbol purple;
    act(purple, kin, Act::Hold, 1, 1);
    act(purple, kin, Act::Dance, juggle, gape - 1);
    act(purple, kin, Act::Hungry, gape, chew - 1, {.mouth = Mouth::Wide});
    act(purple, kin, Act::Eat, chew, ending, {.phase = cast::biteFrame});
    return purple.script(juggle, [](Clip& self) { self.child("plate").play(); });
}

Symbol mrPurple() {
    Symbol purple = meal(Kin::Mr);
    return act(purple, Kin::Mr, Act::Cheer, ending + 1, Rules::mealEndFrame + 1)
        .child("plate", plate(), at(plateOffset), stoppedAt(1))
        .place(effects::sparkles(150), at(0, -250), from(ending + 3))
        .sound(juggle, "MangoJuggle")
        .sound(chew - 2, "Munch")
        .sound(ending + 1, "PurpleYum")
        .stopAt(Rules::mealEndFrame + 1);
}

/// She ends by dancing or, from "RubOff", by dozing off with a full tummy.
Symbol mrsPurple() {
    // Her dance stops on rubOff - 1, so the doze is reached only by a jump to its label.
    Symbol purple = meal(Kin::Mrs);
    act(purple, Kin::Mrs, Act::Dance, ending + 1, rubOff - 1);
    act(purple, Kin::Mrs, Act::Rummage, rubOff, rubOff + 9, {.eyes = Eyes::Happy});
    // Flipping the plate mirrors the mangoes' paths too, so juggled() is written for his side
    // alone.
    return act(purple, Kin::Mrs, Act::Sleep, rubOff + 10, rubOff + 24)
        .child("plate", plate(), at(-plateOffset.x, plateOffset.y).flipped(), stoppedAt(1))
        .place(effects::hearts(), at(-130, -190), during(ending + 3, rubOff - 1))
        .sound(ending + 14, "Giggle")
        .stopAt(rubOff - 1)
        .label(rubOff, "RubOff")
        .sound(rubOff + 11, "Snore")
        .stopAt(rubOff + 24);
}

// The second choice is mirrored, like the mangoes on her flipped plate.
Symbol carriedMango() {
    const Pose lifted = Pose{}.scaled(1.12);
    return choices(
        {Symbol().place("numeracy/meals#mango", lifted), Symbol().place("numeracy/meals#mango", lifted.flipped())});
}

Symbol lanterns() {
    constexpr std::array<Point, 5> hooks{{{-200, 46}, {-70, 50}, {400, 78}, {870, 50}, {1000, 46}}};
    return Symbol().repeat(hooks.size(), [&](Symbol& self, int i) {
        // Colours alternate, and starts 7 frames apart keep the lanterns from swaying in step.
        const Art lantern = picture("numeracy/veranda#lantern", i % 2 == 0 ? 0xFFF0B8 : 0xC5ECF0);
        self.place(swaying(lantern, 5, 36), at(hooks[i]), startingAt(1 + 7 * i));
    });
}

Symbol scene() {
    return Symbol::of<Rules>()
        .place("numeracy/veranda#view", decor)
        .place(lanterns(), decor)
        .child("mrPurple", mrPurple(), at(252, 408))
        .child("mrsPurple", mrsPurple(), at(548, 408))
        .child("thoughtBubble1", numeracy::thoughtBubble(Thinker::OnRight), at(90, 134).scaled(0.9), decor)
        .child("thoughtBubble2", numeracy::thoughtBubble(Thinker::OnLeft), at(710, 134).scaled(0.9), decor)
        .child("doneButton", controls::tickButton(Symbol::of<com::control::BasicButton>()), at(400, 548).scaled(1.2))
        .child("item_move", carriedMango(), decor);
}

Symbol icon() {
    return Symbol()
        .place("numeracy/veranda#view", at(-160, -110).scaled(0.4))
        .place(cast::monster(Act::Still), at(-39, 42).scaled(0.45))
        .place(cast::monster(Act::Still, {.kin = Kin::Mrs}), at(39, 42).scaled(0.45))
        .place("numeracy/meals#platter", at(0, 54).stretched(0.42, 0.3))
        .repeat(3, [](Symbol& self, int i) {
            self.place("numeracy/meals#mango", at(spread(i, 3, 43, 0), 42).scaled(0.72));
        });
}

const ActivityEntry entry{"FeedPurples2", scene, icon};

} // namespace
} // namespace art
