/*
 * Builds the animal's act of finding, showing and throwing a thing, and the monster's act of
 * eating one, as frames of a timeline. creature() passes its base symbol by reference through
 * addRummage, addThrow and, with tiles, addTiles, and each adds its own stretch of the shared
 * frame constants. addThrow moves the animal and thrown moves the thing, so both need the same
 * first frame to stay together. addMeal fills the eater's own symbol and has no link to the throw,
 * so its framesToBite is what lines the bite up with an arrival.
 */
#include "art/literacy/Feeding.h"

#include "art/things/Effects.h"
#include "art/things/Words.h"
#include "com/ui/elements/CustomClickable.h"

namespace art::feeding {
namespace {

using com::ui::elements::CustomClickable;

constexpr double cardScale = 1.1;
constexpr int crouchFrames = 2;

// With throws of 10 frames these come to 2, 13, 18, 19, 30, 31 and 42. Each is counted from the
// one before, so a longer throw pushes back all that follows. A throw takes up 11 frames, 19 to 29
// for the picture, and the thing arrives on the tenth, 28.
constexpr int rummage = 2;
constexpr int found = rummage + 11;
constexpr int holding = found + 5;
constexpr int pictureThrow = holding + 1;
constexpr int tileHolding = pictureThrow + throwFrames + 1;
constexpr int tileThrow = tileHolding + 1;
constexpr int resting = tileThrow + throwFrames + 1;

constexpr Pose storePlace = at(0, 26);

// Each word keeps the frame and the label that it has in the vocabulary, so a label from there
// finds the same picture here.
Symbol objects() {
    Symbol cards = Symbol::of<CustomClickable>().place(pictureCard());
    const Symbol vocabulary = things::vocabulary();
    for (const Label& word : vocabulary.labels())
        cards.label(word.frame, word.name).place(things::word(word.name), on(word.frame));
    return cards;
}

/// Scraps fly, and then a card comes up face down and begins to turn over.
void addRummage(Symbol& symbol, Who who) {
    const Pose held = cardHeldBy(who);
    // The card grows out of the store, rises to 14 above its held place and by frame 17 is
    // squeezed to no width. The picture side takes over on 18, so the two read as one card turning
    // over.
    const Move cardRises = keys({{found, at(0, -30).scaled(0.45)},
                                 {found + 2, held.moved(0, -14), Ease::Out},
                                 {holding - 1, held.stretched(0, 1), Ease::In}});
    symbol.segment(rummage, holding - 1, "rummage")
        .place(cast::figure(who, Act::Rummage), during(rummage, found), decor)
        .place(cast::figure(who, Act::ArmsUp), during(found + 1, holding), decor)
        .place("literacy/feeding#card-back", during(found, holding - 1), cardRises, decor);
    for (int i = 0; i < 6; ++i) {
        // The scraps start on frames 2, 3, 5, 6, 8 and 9, the even ones going left and the odd
        // ones right.
        const int first = rummage + i + i / 2;
        symbol.place(picture("literacy/feeding#scrap", colour::bright[i]), at(0, -30), during(first, first + 6), decor,
                     fly(first, first + 6, {(i % 2 == 0 ? -1 : 1) * (95 + 20 * jitter(i)), 30}, 130),
                     turn(first, first + 6, 300 * jitter(i, 1)), popOut(first + 4));
    }
    // The two rummage together, so one sound does for both.
    if (who == Who::Dog) symbol.sound(rummage, "FeedingRummage");
}

void addTiles(Symbol& symbol, const Feeder& feeder) {
    const Pose held = tileHeldBy(feeder.who);
    symbol.label(tileHolding, "tile1")
        .segment(tileThrow, resting - 1, "tile_throw1_0")
        .label(resting, "default")
        .place(cast::figure(feeder.who, Act::ArmsUp), on(tileHolding), decor)
        .place(cast::figure(feeder.who, Act::Cheer), on(resting), decor);
    addThrow(symbol, feeder.who, tileThrow, feeder.mouth.x > 0 ? 1 : -1);
    // The mouth is measured from the animal's feet but the move from where the tile is held, hence
    // the subtraction.
    symbol.child("tile0", Symbol::of<CustomClickable>().place(wordTile()), held, during(tileHolding, resting - 1),
                 thrown(tileThrow, feeder.mouth - held.position(), 0.7));
}

} // namespace

Art pictureCard() {
    return picture("controls/controls#card", colour::paper);
}

Art wordTile() {
    return "literacy/feeding#tile";
}

Pose cardHeldBy(Who who) {
    // Raising it by 74 * 1.1 = 81.4 brings the point 74 below the card's origin to the overhead
    // anchor, whatever cardScale is.
    return at(cast::anchors(who).overhead).moved(0, -74 * cardScale).scaled(cardScale);
}

Pose tileHeldBy(Who who) {
    return at(cast::anchors(who).overhead).moved(0, -64 * tileScale).scaled(tileScale);
}

void addThrow(Symbol& symbol, Who who, int first, double direction) {
    // The Throw figure is entered at its own throwing frame, as the crouch stands in for its
    // wind-up. With first at 19, the crouch is 19 and 20, and the arm and the sound come on 21.
    const int release = first + crouchFrames;
    symbol
        .place(cast::figure(who, Act::ArmsUp, {.eyes = Eyes::Happy}), Pose{}.stretched(1.06, 0.9),
               during(first, release - 1), decor)
        .place(cast::figure(who, Act::Throw, {.phase = cast::throwFrame - 1}), Pose{}.stretched(direction, 1),
               during(release, first + throwFrames), decor)
        .sound(release, "Whoosh");
}

Move thrown(int first, Point by, double scale) {
    // The last crouched frame, one before the release in addThrow. The flight is still at its
    // start here, so the thing first moves away on the next frame, together with the animal's arm.
    const int release = first + crouchFrames - 1;
    const int arrival = first + throwFrames - 1;
    const Move flight = fly(release, arrival, by, 120);
    const Move shrink = grow(release, arrival, scale, Ease::Linear);
    const Move somersault = turn(release, arrival, by.x > 0 ? 360 : -360, Ease::Out);
    return [=](int frame) {
        return frame >= first && frame <= release ? at(0, 22) : flight(frame) + shrink(frame) + somersault(frame);
    };
}

Symbol creature(Symbol base, const Feeder& feeder, bool tiles) {
    const Pose held = cardHeldBy(feeder.who);
    base.place(cast::figure(feeder.who), on(1), decor);
    addRummage(base, feeder.who);
    addThrow(base, feeder.who, pictureThrow, feeder.mouth.x > 0 ? 1 : -1);
    base.label(holding, "object1")
        .segment(pictureThrow, tileHolding - 1, "throw1_0")
        .child("item0", objects(), held, during(holding, tileHolding - 1),
               thrown(pictureThrow, feeder.mouth - held.position(), 0.4));
    if (tiles) addTiles(base, feeder);
    // The store goes on last, in front of the animal and the rising card, and shakes while the
    // rummaging lasts.
    return base.place(feeder.store, storePlace, wiggle(rummage, found, 5), decor);
}

int addMeal(Symbol& monster, std::string_view label, int first, int framesToBite) {
    const int bite = first + framesToBite;
    // Eat is entered at its bite, so the frames before that are not counted. The hearts and the
    // yum begin 3 frames early, over the last of the chewing. framesToBite must be at least 1, or
    // no frame is left for the open mouth.
    const int delight = bite + cast::length(Act::Eat) - cast::biteFrame;
    const int last = delight + 12;
    const cast::Anchors anchors = cast::anchors(Who::Monster);
    monster.segment(first, last, label)
        .place(effects::hearts(), at(anchors.mouth).moved(-110, -30), during(delight - 3, last))
        .place(effects::hearts(), at(anchors.mouth).moved(110, -30).flipped(), during(delight - 3, last))
        .place(cast::monster(Act::Hungry, {}, {.shadow = false}), during(first, bite - 1))
        .place(cast::monster(Act::Eat, {}, {.shadow = false, .phase = cast::biteFrame - 1}), during(bite, delight - 1))
        .place(cast::monster(Act::Dance, {}, {.shadow = false}), during(delight, last))
        .place(effects::sparkles(120), at(anchors.mouth), during(bite, last))
        .sound(bite, "Munch")
        .sound(delight - 3, "FeedingYum");
    return last;
}

} // namespace art::feeding
