// What comes up over an activity: the quit and game-over panels, the bonus balloon and the orientation prompts.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/hub/Screens.h"
#include "art/hub/Shop.h"
#include "art/things/Effects.h"
#include "com/hub/GameOverPanel.h"

namespace art::hub {
namespace {

using namespace colour;
using com::hub::Unlock;

// Frame 1 holds no sign. Once the clip is played on, the board drops in from 300 above with a
// bounce, wiggles from frame 9 to 21 and rests at 22.
Symbol hangingSign() {
    const Art board = Symbol().place("hub/game-over#sign").place(text("Well played!", heading(60)), at(0, 20));
    return Symbol()
        .stopAt(1)
        .stopAt(22)
        .place(board, from(2), arrive(2, 9, {0, -300}, Ease::Bounce), wiggle(9, 21, 2))
        .sound(5, "Applause", 0.6);
}

/// The cat hops on with her placard.
Symbol placardBearer() {
    // The placard goes in before the cat, so it lies behind her. Frame 2, labelled "cat", is the
    // first with anything on it. She comes in from the right at an even pace while two hops fill
    // the same ten frames, and the squash falls on frame 12, where the last hop lands.
    const Art bearer = Symbol().place(swaying("hub/game-over#placard", 4), at(94, -84)).place(cast::cat(Act::Wave));
    return Symbol().stopAt(1).label(2, "cat").stopAt(16).place(bearer, from(2), arrive(2, 12, {680, 0}, Ease::Linear),
                                                               hop(2, 12, 60, 2), squash(12, 0.15));
}

// The shadow is switched off in the cat and drawn here instead, so that it lies on the ground with
// the basket from frame 1 while the kitten is still absent. The basket goes in after the kitten
// and hides its lower part as it rises.
Symbol kitten() {
    const Art young = cast::cat(Act::Idle, {.eyes = Eyes::Happy, .mouth = Mouth::Open, .shadow = false});
    return Symbol()
        .stopAt(1)
        .stopAt(22)
        .place("cast/shadow", Pose{}.scaled(1.2))
        .place(young, at(0, -44).scaled(0.68), from(2), keys({{2, at(0, 20).scaled(0.5)}, {6, {}, Ease::Overshoot}}))
        .place("hub/game-over#basket")
        .place(effects::hearts(), at(0, -180), from(5))
        .sound(4, "Miaow");
}

// The trees and plants run from x -240 to 1050, well past both sides of a panel centred on 400, so
// that the meadow is still planted on a wide screen. Array order is also layer order: a later tree
// or plant covers an earlier one.
Symbol eveningMeadow() {
    constexpr Colour dusk = 0x6B5AA8;
    constexpr std::array trees{at(-215, 474), at(-100, 458).scaled(0.7), at(800, 482).scaled(0.75), at(930, 490),
                               at(1050, 470).scaled(0.7)};
    constexpr std::array plants{Point{-240, 560}, Point{-150, 500}, Point{-50, 572}, Point{50, 530},
                                Point{120, 584},  Point{262, 578},  Point{540, 582}, Point{730, 566},
                                Point{830, 510},  Point{920, 580},  Point{1030, 530}};
    constexpr std::array kinds{"things/scenery#flower", "things/scenery#tuft", "things/scenery#daisy"};
    constexpr std::array fireflies{Point{-150, 230}, Point{60, 250},  Point{290, 330},
                                   Point{510, 300},  Point{690, 250}, Point{990, 260}};
    Symbol scene = Symbol().place("hub/game-over#evening");
    for (std::size_t i = 0; i < trees.size(); ++i)
        scene.place(i % 2 == 0 ? "things/scenery#tree" : "things/scenery#tree-tall", trees[i], tinted(dusk, 0.28));
    // The index wraps round the three kinds, so plants 0, 3 and 6 are flowers. More points can be
    // added without touching the kinds.
    for (std::size_t i = 0; i < plants.size(); ++i)
        scene.place(kinds[i % kinds.size()], at(plants[i]), tinted(dusk, 0.12));
    const Art firefly = looping(48, picture("hub/title#spark", lighter(yellow)), bob(14, 48), breathe(16, 0.4));
    // The fireflies share one loop of 48 frames but enter it at 1, 8, 15 and so on up to 36, so
    // that they do not bob and glow in step.
    for (int i = 0; i < std::ssize(fireflies); ++i)
        scene.place(firefly, at(fireflies[i]).scaled(0.7), startingAt(1 + 7 * i));
    return scene;
}

/// Rises past its place, swaying, and comes round again, so that it never hides an answer for long.
Symbol floatingItem() {
    // The weave's period of 48 goes into 144 three times, so the sway is back where it began when
    // the flight repeats. Another length should stay a multiple of 48, or the balloon jumps
    // sideways.
    constexpr int flight = 144;
    const auto small = [](Unlock kind) { return Symbol().place(goods(kind), Pose{}.scaled(0.22)); };
    // The order is fixed as life, sticker, star, game. Changing it changes which prize a given
    // choice shows.
    const Art item = choices({"hub/bonus#life", small(Unlock::Sticker), "hub/bonus#star", small(Unlock::Level)});
    const Art balloon = Symbol().place("hub/bonus#balloon").child("item", item, at(0, 48).scaled(1.15));
    const Move weave = [](int frame) { return at(22 * wave(frame, 48), 0); };
    // The balloon starts 400 below the clip's origin and ends at 400 - 790 = -390, so the origin
    // is about the middle of its flight.
    return Symbol().lastFrame(flight).child("balloon", balloon, at(0, 400), slide(1, flight, {0, -790}, Ease::Linear),
                                            weave);
}

// The arrow is turned inside its own symbol and bobbed outside it, so both prompts bob along the
// same line whichever way the arrow points. The tablet's tip runs in a loop of 30 frames, and its
// keys must end within that.
Symbol prompt(const char* words, const Move& tip, double arrowTurn) {
    return Symbol()
        .place("hub/orientation#card")
        .place(looping(30, "hub/orientation#tablet", tip), at(-22, -30))
        .place(bobbing(Symbol().place("hub/orientation#arrow", Pose{}.turned(arrowTurn)), 8, 12), at(158, -34))
        .place(text(words, heading(34)), at(0, 148));
}

/// Frame 1 asks for the device to be laid flat, frame 2 for it to be held upright.
Symbol orientation() {
    // Lying flat is drawn by squeezing the tablet to 0.28 of its height and lowering it by 56. The
    // two prompts use this pose in opposite order, each tipping from frame 4 to 14 and then
    // holding until the loop starts again.
    constexpr Pose flat = at(0, 56).stretched(1.08, 0.28);
    return Symbol()
        .stopAt(1)
        .place(shade())
        .place(prompt("Lay it flat", keys({{4, {}}, {14, flat}}), 180), at(400, 296), on(1))
        .place(prompt("Hold it up", keys({{4, flat}, {14, {}}}), 0), at(400, 296), on(2));
}

// Unlike shade(), the ink here is not faded, so it hides whatever is under it. The tablet turns a
// quarter from its side to upright between frames 4 and 16, then holds to frame 30.
Symbol portraitBlocker() {
    return Symbol()
        .place(box({0, 0, 1800, 1600}, ink))
        .place(looping(30, "hub/orientation#tablet", keys({{4, Pose{}.turned(-90)}, {16, {}}})),
               at(900, 770).scaled(1.4))
        .place(text("Turn it round", {.size = 48, .colour = paper, .bold = true}), at(900, 1040));
}

const Entry balloonEntry("FloatingItem", floatingItem);
const Entry orientationEntry("Orientation", orientation);
const Entry blockerEntry("PortraitBlocker", portraitBlocker);

} // namespace

Symbol quitPanel() {
    // The arrow's wave has the same period as its loop, 12 frames, so it slides to and fro without
    // a jump. The dog goes in before the buttons and so cannot cover them.
    return Symbol()
        .place(shade())
        .place("hub/quit#card", at(400, 290))
        .place(text("Stop playing?", heading(42)), at(400, 164))
        .place(looping(12, "hub/quit#arrow", Move([](int frame) { return at(6 * wave(frame, 12), 0); })), at(396, 290))
        .place(cast::dog(Act::Wave), at(520, 360).scaled(0.7))
        .child("yesButton", roundButton(green, "controls/controls#tick"), at(316, 422).scaled(1.25))
        .child("noButton", roundButton(red, "controls/controls#cross"), at(484, 422).scaled(1.25));
}

// The sign, the cat and the kitten are separate children that each stop on their own frame 1, so
// each entrance waits until its clip is played on. The names are how code reaches them and must
// stay as they are.
Symbol gameOverPanel() {
    return Symbol::of<com::hub::GameOverPanel>()
        .place(eveningMeadow())
        .place(cast::dog(Act::Dance), at(186, 526).scaled(0.86))
        .child("sign_mc", hangingSign(), at(400, 162))
        .child("sign_mc2", placardBearer(), at(610, 526).scaled(0.86))
        .child("littlePuss", kitten(), at(400, 500))
        .child("backToMenu", Symbol().place("hub/game-over#home-button"), at(400, 608));
}

} // namespace art::hub
