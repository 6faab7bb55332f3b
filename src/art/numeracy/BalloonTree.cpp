// Balloon tree: a party under a tree in blossom, where the little monster bounces along toadstools and pops balloons
// with his horn.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/controls/Controls.h"
#include "art/things/Effects.h"
#include "com/controls/BasicButton.h"
#include "com/games/numeracy/NUM_BalloonTree.h"

namespace art {
namespace {

using Rules = com::games::NUM_BalloonTree;
using com::controls::BasicButton;

// Toadstools are placed by their tops, and the jumper stands 6 lower, so his feet sink slightly
// into the cap.
constexpr double toadstoolTop = 506;
constexpr double leapHeight = 140;

// The jumper's frames besides those that the rules watch.
constexpr int walkRight = 2;
constexpr int walkLeft = Rules::steppedLeft - 3;
// The frame between landed and this one is taken by the jump back to rest. Without that gap a good
// jump would run on into the wrong one.
constexpr int wrongJump = Rules::landed + 2;
constexpr int bump = wrongJump + 6;
// The flop stops here, and the cheer has the frame after it, which can be reached only by a jump.
constexpr int end = Rules::flopped + 1;

/// High and low by turns, which leaves room for balloons wider than their slots.
constexpr double balloonY(int slot) {
    // Used for hanging the balloon and again for placing it in the scene. The two must agree, or
    // the ribbon would no longer reach the bough.
    return slot % 2 == 0 ? 200 : 256;
}

Symbol numerals() {
    std::vector<Art> all;
    // Starting from 1 makes the frame equal to the number it shows. Two digits are drawn smaller
    // to fit the same balloon, and the centring is worked out from the size that was chosen.
    for (int i = 1; i <= Rules::largestNumber; ++i) {
        const double size = i < 10 ? 68 : 54;
        all.push_back(Symbol().place(controls::numeral(std::to_string(i), size), controls::numeralCentre(size)));
    }
    return choices(all);
}

/// Set free, the number swells and floats off.
Symbol number() {
    // Waits on frame 1 until sent to event2. It is fully faded by 12 and stops there, so it does
    // not come round again.
    return Symbol()
        .stopAt(1)
        .label(2, "event2")
        .child("number", numerals(), grow(1, 4, 1.5, Ease::Out), slide(1, 12, {0, -50}, Ease::Out), fadeOut(8, 12))
        .stopAt(12);
}

Art skin(Colour colour) {
    return picture("numeracy/blossom-tree#balloon", colour);
}

Symbol balloon(Colour colour) {
    const Art shreds = picture("numeracy/blossom-tree#shreds", colour);
    // The number has no frame range, so it outlasts the skin and can float away after the burst.
    // The shreds are a clip of their own, which plays its five frames while the balloon stays on
    // the single burst frame.
    return Symbol()
        .stopAt(1)
        .place(skin(colour), during(1, Rules::burstBalloon - 1))
        .place(once(5, shreds, grow(1, 5, 1.9, Ease::Out), fadeOut(3, 5)), on(Rules::burstBalloon))
        .place(effects::sparkles(70), on(Rules::burstBalloon))
        .child("number", number())
        .sound(Rules::burstBalloon, "PopSound");
}

/// One frame for each colour. It hangs by a ribbon from the bough, and swings a little from there.
Symbol hangingBalloon(int slot) {
    constexpr double bough = 96;
    // An even slot gives 200 - 96 = 104 and an odd one 256 - 96 = 160. The ribbon stops 52 short
    // of the balloon's centre, so it is 52 or 108 long.
    const double drop = balloonY(slot) - bough;
    const Art ribbon = box({-1.5, 0, 3, drop - 52}, colour::ink, 1.5);
    Symbol looks;
    looks.repeat(colour::bright.size(), [&](Symbol& self, int i) {
        const Art painted = balloon(colour::lighter(colour::bright[i], 0.35));
        const Art hung = Symbol().place(ribbon).child("balloon", painted, at(0, drop));
        // The origin of what sways is at the bough, with the balloon hung drop below it. Moving
        // the whole up by drop puts the balloon's centre back on the slot while the pivot stays at
        // the bough. Neighbouring slots sway at periods of 32, 36 and 40, so they do not keep
        // time.
        self.child("balloon", swaying(hung, 1.2, 32 + 4 * (slot % 3)), at(0, -drop), on(i + 1), decor);
    });
    // Sits beside the looks and not inside them, so it neither sways nor changes with the colour.
    // It is as wide as a slot, so neighbouring buttons meet without a gap.
    const Symbol button = Symbol::of<BasicButton>()
                              .place(hitArea(Rules::slotSpacing, 124))
                              .place("numeracy/blossom-tree#halo", on(BasicButton::pressedFrame), decor);
    return looks.stopAt(1).child("balloon_button", button);
}

Symbol toadstool() {
    constexpr int pressed = BasicButton::pressedFrame;
    // When pressed, the cap is drawn lower, wider and flatter. The hit area is the same on both,
    // so the press does not move it from under the pointer.
    return Symbol::of<BasicButton>()
        .place("numeracy/blossom-tree#toadstool", during(1, pressed - 1))
        .place("numeracy/blossom-tree#toadstool", at(0, 6).stretched(1.06, 0.9), on(pressed))
        .place(hitArea({-Rules::slotSpacing / 2.0, -4, Rules::slotSpacing, 72}));
}

// The default leaves out the shadow. A caller that passes its own acting replaces the whole
// default, so it has to say .shadow = false again.
Art little(Act act, const cast::Acting& acting = {.shadow = false}) {
    return cast::monster(act, {.kin = Kin::Little}, acting);
}

/// One bound to the next toadstool.
void addStep(Symbol& jumper, int first, int last, double direction) {
    // The flight is counted from the frame before the first, so the figure has already moved when
    // the step begins to show. By the last frame he is a full slot from the clip's origin, though
    // the clip itself has not moved.
    jumper.sound(first, "ToadstoolStep")
        .place(little(Act::Fly, {.eyes = Eyes::Open, .mouth = Mouth::Open, .shadow = false}),
               Pose{}.turned(8 * direction), during(first, last),
               fly(first - 1, last, {direction * Rules::slotSpacing, 0}, 26));
}

Move leap() {
    // He crouches for two frames, rises to 140 by the bursting frame, hangs a moment 6 higher, and
    // lands squashed. The stretch in the air and the squash on the ground go with the direction of
    // travel.
    return keys({{Rules::firstJumping, Pose{}.stretched(1.12, 0.84)},
                 {Rules::firstJumping + 1, Pose{}.stretched(1.2, 0.72)},
                 {Rules::bursting, at(0, -leapHeight).stretched(0.94, 1.08), Ease::Linear},
                 {Rules::bursting + 1, at(0, -leapHeight - 6)},
                 {Rules::landed, Pose{}.stretched(1.16, 0.82), Ease::In}});
}

/// Too low to reach, and down with a bump.
Move flop() {
    // Shared by the flying and the dizzy figure, so the change between them at bump does not show
    // as a jump. He rises only 52, against 140 for a good leap.
    return keys({{wrongJump, Pose{}.stretched(1.16, 0.78)},
                 {wrongJump + 3, at(0, -52).turned(-10), Ease::Out},
                 {bump, Pose{}.stretched(1.3, 0.6), Ease::In},
                 {bump + 3, Pose{}, Ease::Overshoot}});
}

Symbol jumper() {
    Symbol jumper;
    jumper.stopAt(1).place(little(Act::Idle), on(1));
    addStep(jumper.label(walkRight, "walk right"), walkRight, Rules::steppedRight, 1);
    addStep(jumper.label(walkLeft, "walk left"), walkLeft, Rules::steppedLeft, -1);
    // A good jump goes back to frame 1 by itself, one frame after landing, while a wrong one stays
    // dizzy on its last frame.
    return jumper.label(Rules::firstJumping, "jump")
        .place(little(Act::ArmsUp, {.eyes = Eyes::Happy, .mouth = Mouth::Open, .shadow = false}),
               during(Rules::firstJumping, Rules::landed + 1), leap())
        .sound(Rules::firstJumping + 1, "Boing")
        .gotoAndStopAt(Rules::landed + 1, 1)
        .label(wrongJump, "wrongJump")
        .place(little(Act::Fly), during(wrongJump, bump - 1), flop())
        .place(little(Act::Dizzy), during(bump, end), flop())
        .place(effects::puff(0.8), during(bump, end))
        .sound(wrongJump + 1, "SlideDown")
        .sound(bump, "Bump")
        .stopAt(end)
        .label(end + 1, "cheer")
        .place(little(Act::Cheer), on(end + 1));
}

/// The guests look on, and cheer when it plays.
Symbol party() {
    // Kept once for both frames, so the guests do not shift when they change from looking on to
    // cheering. The cat's phase of 3 keeps her movements out of step with the dog's.
    const Pose dog = at(98, 500).scaled(0.72), cat = at(668, 500).scaled(0.72);
    const cast::Acting dogHat{.hat = cast::hat(cast::Hat::Party, colour::blue)};
    const cast::Acting catHat{.hat = cast::hat(cast::Hat::Party, colour::yellow), .phase = 3};
    return Symbol()
        .stopAt(1)
        .place(cast::dog(Act::Idle, dogHat), dog, on(1))
        .place(cast::cat(Act::Idle, catHat), cat, on(1))
        .place(cast::dog(Act::Cheer, dogHat), dog, on(2))
        .place(cast::cat(Act::Cheer, catHat), cat, on(2))
        .place(effects::confetti(300), at(Rules::slotX(4), 400), on(2))
        .sound(2, "CheerSound")
        .stopAt(2);
}

Symbol scene() {
    // The bough comes after the balloons, so it covers the tops of their ribbons. The jumper is
    // last, in front of everything, and starts at slot 4. A toadstool and the balloon above it
    // share a number.
    return Symbol::of<Rules>()
        .place("numeracy/blossom-tree#garden", decor)
        .repeat(Rules::slotCount,
                [](Symbol& self, int i) {
                    self.child(numbered("button", i), toadstool(), at(Rules::slotX(i), toadstoolTop))
                        .child(numbered("balloon", i), hangingBalloon(i), at(Rules::slotX(i), balloonY(i)));
                })
        .place("numeracy/blossom-tree#bough", decor)
        .child("party", party(), decor)
        .child("jumper", jumper(), at(Rules::slotX(4), toadstoolTop + 6), decor);
}

Symbol icon() {
    return Symbol()
        .place("numeracy/blossom-tree#garden", at(-150, -84).scaled(0.4))
        .repeat(3,
                [](Symbol& self, int i) {
                    const Pose place = at(spread(i, 3, 49, 0), i == 1 ? -8 : 24).scaled(0.64);
                    // The string runs from -70 to 30 above the balloon's centre: for a place at 24
                    // it is 64 long and ends at -6. The skin is drawn afterwards and covers that
                    // end.
                    self.place(box({place.x - 1, -70, 2, place.y + 40}, colour::ink))
                        .place(skin(colour::lighter(colour::bright[i], 0.35)), place)
                        .place(controls::numeral(std::to_string(i + 1), 46), at(place.x, place.y + 16));
                })
        .place("numeracy/blossom-tree#bough", at(-150, -100).scaled(0.4));
}

const ActivityEntry entry{"BalloonTree", scene, icon};

} // namespace
} // namespace art
