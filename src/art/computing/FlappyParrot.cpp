// Flappy parrot: a flight over a tropical sea, seen from the edge of the jungle.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/controls/Controls.h"
#include "art/things/Effects.h"
#include "com/controls/BasicButton.h"
#include "com/games/computing/ICT_FlappyParrot.h"

namespace art {
namespace {

using Rules = com::games::ICT_FlappyParrot;

/// Low enough for the take-off to stay on the screen.
constexpr Point start{240, 556};
// Both halves of the nest use this height, one drawn before the parrot and one after it, so that
// the bird settles between them. They have to move together.
constexpr double nestHeight = 420;

struct Flier {
    double y;
    Colour colour;
};
// The index gives a flier its name, monster 0 to 4, and its starting frame. Each differs in height
// from the next by at least 185 (420 to 235), so a new order changes the ups and downs.
constexpr std::array<Flier, 5> fliers{
    {{165, colour::purple}, {455, colour::green}, {235, colour::orange}, {420, colour::pink}, {185, colour::blue}}};

Art part(const std::string& name) {
    return "computing/parrot#" + name;
}

Art scenery(const std::string& name) {
    return "computing/lagoon#" + name;
}

// Layers go from back to front: far wing, body, near wing. One flag sets both wings, so that they
// beat together.
Symbol flying(bool wingsUp) {
    return Symbol()
        .place(part(wingsUp ? "far-wing-up" : "far-wing-down"))
        .place(part("flying"))
        .place(part(wingsUp ? "wing-up" : "wing-down"));
}

/// It alights on the branch, and hops from there into the nest.
Symbol parrot() {
    // The later frames are counted from here, the first one without a hit area. He perches from
    // finish to finish + 4, flies from finish + 5 to finish + 10, and is home at finish + 11.
    constexpr int finish = Rules::wingsDownFrame + 1;
    constexpr int leap = finish + 5;
    constexpr int home = leap + 6;
    // The closing hops end at home + 20, which is finish + 31, so a landingTime below 31 would cut
    // them off.
    constexpr int end = finish + Rules::landingTime;
    constexpr Point feet{0, 22};
    // Counted from the parrot's own origin, with an x that follows Rules::approach. The flight
    // aims 30 above this point and runs from leap - 1 to home, one frame beyond the flying picture
    // at either end, so that the first picture shown has already left the branch.
    constexpr Point seat{Rules::approach - 22, 26};
    return Symbol()
        .label(finish, "finish1")
        .child("hitBox", hitArea(50, 40), during(1, Rules::wingsDownFrame))
        .place(hitArea(130, 120), during(1, Rules::wingsDownFrame))
        .place(flying(true), during(1, Rules::wingsUpFrame))
        .place(flying(false), at(0, -3), on(Rules::wingsDownFrame))
        .place(part("perched"), at(feet), during(finish, leap - 1), squash(finish))
        .place(flipbook({flying(true), flying(false)}), during(leap, home - 1),
               fly(leap - 1, home, seat - Point{0, 30}, 80))
        .place(swaying(part("perched"), 5, 8), at(seat), from(home), squash(home), hop(home + 8, home + 20, 26, 2))
        .place(effects::hearts(), at(seat + Point{50, -110}), from(home + 1))
        .place(effects::sparkles(130), at(seat + Point{20, -60}), from(home))
        .place(effects::confetti(200), at(seat), from(home + 8))
        .sound(finish, "putdown")
        .sound(home, "ParrotHome")
        .stopAt(end);
}

/// Centred on its origin. Its whole box is solid, so nothing loose flies about it.
Symbol monster(Colour fur) {
    // Both poses share one size and one bob, so the change of face makes no jump. The bob takes 30
    // frames and fits twice into the 60 of the loop.
    constexpr int period = 60;
    // Has to lie between 2 and 60, or one of the two poses would have no frames.
    constexpr int roar = Rules::roarFrame;
    constexpr Pose size = at(0, 74).scaled(0.54);
    const Art propeller =
        Symbol()
            .place(part("beanie"))
            .place(flipbook({part("blades"), Symbol().place(part("blades"), Pose{}.stretched(-0.45, 1))}), at(0, -48));
    const auto pose = [&](std::optional<Eyes> eyes, Mouth mouth) {
        return cast::monster(Act::Fly, {.colour = fur},
                             {.eyes = eyes, .mouth = mouth, .hat = propeller, .shadow = false});
    };
    return Symbol()
        .place(pose({}, Mouth::Smile), size, during(1, roar - 1), bob(9, period / 2))
        .place(pose(Eyes::Closed, Mouth::Wide), size, during(roar, period), bob(9, period / 2));
}

Symbol backNest() {
    return Symbol()
        .place(scenery("palm"))
        .place(part("nest-back"))
        .place(cast::bird(Act::Hungry, colour::yellow, {.shadow = false}), at(30, 8).scaled(0.6).flipped())
        .place(cast::bird(Act::Cheer, colour::green, {.shadow = false}), at(64, 12).scaled(0.52).flipped());
}

/// Small pictures that repeat along the sky, and slide by one repeat in each loop.
Symbol smallClouds() {
    constexpr double repeat = 960;
    constexpr int frames = 240;
    // Two copies lie end to end, so that the second fills the space the first leaves as it slides.
    // The waves alternate between two rows, at 530 and 574.
    const Symbol clouds = Symbol().repeat(2, [](Symbol& self, int i) {
        const double x = i * repeat;
        self.place("things/scenery#cloud", at(x + 150, 150))
            .place("things/scenery#cloud-small", at(x + 400, 300))
            .place("things/scenery#cloud-long", at(x + 690, 200))
            .place(scenery("island"), at(x + 200, 478))
            .place(scenery("boat"), at(x + 480, 494))
            .place(scenery("islet"), at(x + 720, 482))
            .repeat(5, [&](Symbol& sea, int k) { sea.place(scenery("wave"), at(x + 70 + 190 * k, 530 + k % 2 * 44)); });
    });
    // The slide ends one frame after the last, so each frame moves 960 / 240 = 4. Frame 240 stands
    // at -956, and the next step, -960, would look just like frame 1, which follows it.
    return Symbol().lastFrame(frames).child("clouds", clouds, slide(1, frames + 1, {-repeat, 0}, Ease::Linear));
}

/// The whole sky is part of the button, so that a child can watch the parrot and not the finger.
Symbol flapButton(Point centre) {
    const Symbol face = Symbol().place("controls/controls#arrow", Pose{}.turned(-90));
    // The area is measured from the button's origin, so the centre is taken off to get back to the
    // stage. With a centre of (560, 548) its top is at -548, which is 0 on the stage.
    return controls::roundButton(Symbol::of<com::controls::BasicButton>(), face, colour::orange)
        .place(hitArea({widestArea.x - centre.x, -centre.y, widestArea.width, widestArea.height}));
}

Symbol scene() {
    // The same point goes to flapButton and to at(). If they differed, the area over the sky would
    // shift by the difference.
    constexpr Point button{560, 548};
    return Symbol::of<Rules>()
        .place(scenery("sky"), decor)
        .child("smallClouds", smallClouds(), decor)
        .child("backNest", backNest(), at(0, nestHeight), decor)
        .repeat(std::ssize(fliers),
                [](Symbol& self, int i) {
                    // Starting at frames 1, 13, 25, 37 and 49 shares out the monsters' 60-frame
                    // loop evenly, so no two of them bob or roar in step.
                    self.child(numbered("monster", i), monster(fliers[i].colour), at(0, fliers[i].y),
                               startingAt(1 + 12 * i), decor);
                })
        .child("flapButton", flapButton(button), at(button))
        .child("parrot", parrot(), at(start))
        .child("frontNest", part("nest-front"), at(0, nestHeight), decor)
        .place(scenery("jungle"), decor)
        .place(scenery("jungle"), at(800, 0).flipped(), decor);
}

Symbol icon() {
    return Symbol()
        .place(scenery("sky"), at(-140, -84).scaled(0.28))
        .place("things/scenery#cloud", at(40, -44).scaled(0.45))
        .place(flying(true), at(6, 14).scaled(0.84).turned(-10));
}

const ActivityEntry entry{"FlappyParrot", scene, icon};

} // namespace
} // namespace art
