// Shape cannon: target practice on the deck of a pirate ship, with four shapes hung on the sail.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/things/Effects.h"
#include "com/games/computing/ICT_ShapeCannon.h"

#include <cmath>
#include <numbers>

namespace art {
namespace {

using Rules = com::games::ICT_ShapeCannon;

// The index is the game's shape number: shape i shows on frame i + 1 of the card, the shot and the
// slot, so reordering the names changes which picture stands for which number.
constexpr std::array<const char*, Rules::shapeCount> shapeNames{
    "circle",     "square",         "triangle",      "star",      "rectangle", "diamond",       "pentagon",
    "hexagon",    "right-triangle", "parallelogram", "trapezium", "kite",      "thin-triangle", "oval",
    "semicircle", "crescent",       "heart",         "cross",     "arrow",     "ring",          "drop"};

constexpr Point sailorAt{232, 578};
constexpr Point pivot{440, 506};
constexpr double barrelLength = 122;
// Leans left, towards the sailor, so that the muzzle is turned to his throw.
constexpr double restingAim = -24;

// The frames of one shot, counted from its label.
constexpr int fires = 5;
// The sailor's card is in the barrel on his frame `cannonStarts`, so taking that away turns a time
// on his clock into one counted from the shot's label.
constexpr int lands = Rules::shotLands - Rules::cannonStarts;
// Covers offsets 0 to `lands` + 1, the last being the stop, so one shot ends on the frame before
// the next begins.
constexpr int shotLength = lands + 2;

Art part(const std::string& name) {
    return "computing/pirate-ship#" + name;
}

/// Every shape has the same colour, so that only its outline tells.
Art shape(int index, Colour colour = colour::red) {
    return picture(std::string("computing/flat-shapes#") + shapeNames[index], colour);
}

Symbol anyShape() {
    return Symbol().stopAt(1).repeat(Rules::shapeCount, [](Symbol& self, int i) { self.place(shape(i), on(i + 1)); });
}

Point slotAt(int index) {
    return {spread(index, Rules::slotCount, 142), 186};
}

/// From the pivot, for an aim in degrees clockwise from straight up.
Point muzzle(double aim) {
    // Up is negative y: an aim of 0 gives (0, -122), 90 gives (122, 0), and the resting -24 about
    // (-50, -111).
    const double radians = aim * std::numbers::pi / 180;
    return Point{std::sin(radians), -std::cos(radians)} * barrelLength;
}

Symbol slot() {
    // The frames form two runs, red shapes waiting and then green ones hit, so adding `shapeCount`
    // to a slot's frame marks it as hit. The star, index 3, waits on frame 4 and is hit on frame 3
    // + `firstHit`.
    constexpr int firstHit = Rules::shapeCount + 1;
    return Symbol()
        .stopAt(1)
        .place(part("target"))
        .place(part("burst"), from(firstHit))
        .repeat(Rules::shapeCount,
                [](Symbol& self, int i) {
                    self.place(shape(i), on(i + 1)).place(shape(i, colour::green), on(firstHit + i));
                })
        .place(effects::sparkles(110), from(firstHit));
}

Symbol sign() {
    const Art anySlot = slot();
    // Slots are named from `shape1`, though `slotAt` counts from 0.
    return Symbol().repeat(Rules::slotCount,
                           [&](Symbol& self, int i) { self.child(numbered("shape", i + 1), anySlot, at(slotAt(i))); });
}

Symbol sailor() {
    constexpr double size = 1.15;
    constexpr int loaded = Rules::cannonStarts;
    const cast::TownLook look{.colour = colour::blue,
                              .shirt = cast::Shirt::Stripes,
                              .skin = cast::skins::brown,
                              .hair = cast::Hair::Curly,
                              .hairColour = cast::hairs::black};
    const Point held = cast::anchors(Who::Townsman).overhead * size + Point{0, -60};
    // Both ends are taken in the sailor's own space: the muzzle's place on the stage, less where
    // he stands, less where the card starts. Moving him, the cannon or the resting aim therefore
    // still lands the card in the barrel.
    const Point toMuzzle = pivot + muzzle(restingAim) - sailorAt - held;
    const Symbol card = Symbol().stopAt(1).place(part("card")).repeat(Rules::shapeCount, [](Symbol& self, int i) {
        self.place(shape(i), on(i + 1));
    });
    const Pose pose = at(0, 0).scaled(size);
    // The card shrinks to 0.3 as it flies and is gone after `loaded`, when the barrel takes over,
    // while his throw runs two frames longer before he cheers.
    return Symbol()
        .place(cast::townsman(Act::ArmsUp, look), pose, on(1))
        .place(cast::townsman(Act::Throw, look, {.once = true, .phase = 3}), pose, during(2, loaded + 2))
        .place(cast::townsman(Act::Cheer, look), pose, from(loaded + 3))
        .child("card", card, at(held), during(1, loaded), fly(2, loaded, toMuzzle, 70), turn(2, loaded, 340),
               grow(2, loaded, 0.3))
        .sound(2, "Whoosh");
}

Symbol captain() {
    const cast::Acting inHat{.hat = part("pirate-hat")};
    return Symbol()
        .place(cast::cat(Act::Idle, inHat), on(1))
        .place(cast::cat(Act::Surprised, inHat), during(2, 5))
        .place(cast::cat(Act::Cheer, inHat), from(6))
        .stopAt(6);
}

/// The barrel gulps the card, swings round, and kicks as the shape flies out.
void addShot(Symbol& cannon, int index) {
    // Frame 1 is the cannon at rest, so the first shot starts on frame 2.
    const int first = 2 + index * shotLength;
    const int bang = first + fires;
    const int hit = first + lands;
    const Point target = slotAt(index) - pivot;
    // The arguments are x and then minus y, to measure clockwise from straight up and so undo
    // `muzzle`. A slot straight above gives 0, and one as far to the right as it is above gives
    // 45.
    const double aim = std::atan2(target.x, -target.y) * 180 / std::numbers::pi;
    const Pose aimed = at(0, 0).turned(aim);
    // The barrel is on target two frames before the bang, squeezes short on the next, shoots out
    // long on the bang and takes three frames to settle. The turn has to be over by then, as the
    // shape leaves from `muzzle(aim)`.
    const Move barrel = keys({{first, at(0, 0).turned(restingAim).stretched(1.15, 0.92)},
                              {bang - 2, aimed},
                              {bang - 1, aimed.stretched(1.25, 0.75)},
                              {bang, aimed.stretched(0.88, 1.12)},
                              {bang + 3, aimed, Ease::Overshoot}});
    // The shape starts at half size and doubles, so it is full size as it reaches the slot. It
    // shows only up to the frame before `hit`, from where the slot's own picture can take over.
    cannon.label(first, Rules::shotLabels[index])
        .child("cannon_shape", anyShape(), at(muzzle(aim)).scaled(0.5), during(bang, hit - 1),
               slide(bang - 1, hit, target - muzzle(aim), Ease::Linear), turn(bang, hit, 360), grow(bang, hit, 2))
        .place(part("barrel"), during(first, hit + 1), barrel)
        .place(effects::puff(1.3), at(muzzle(aim)), during(bang, hit))
        .sound(first, "Gulp")
        .sound(bang, "ShapeCannonFires")
        .sound(hit - 1, "Ding")
        .stopAt(hit + 1);
}

// The carriage goes in last and on no particular frame, so it hides the foot of the barrel
// throughout.
Symbol cannon() {
    return Symbol()
        .place(part("barrel"), at(0, 0).turned(restingAim), on(1))
        .repeat(Rules::slotCount, addShot)
        .place(part("carriage"));
}

Symbol scene() {
    // The cannon is placed last so that its shots pass in front of the sail and the crew.
    return Symbol::of<Rules>()
        .place(part("deck"), decor)
        .place(cast::bird(Act::Idle, colour::green), at(60, 392).scaled(0.7), decor)
        .child("sign", sign())
        .child("person2", captain(), at(650, 510).scaled(0.85), decor)
        .child("person1", sailor(), at(sailorAt), decor)
        .child("cannon", cannon(), at(pivot), decor);
}

Symbol icon() {
    constexpr int star = 3;
    const Symbol gun = Symbol().place(part("barrel"), at(0, 0).turned(42)).place(part("carriage"));
    return Symbol()
        .place(part("deck"), at(-520, -200).scaled(0.56))
        .place(gun, at(-32, 36).scaled(0.52))
        .place(shape(star, colour::yellow), at(40, -42).scaled(0.66).turned(14));
}

const ActivityEntry entry{"ShapeCannon", scene, icon};

} // namespace
} // namespace art
