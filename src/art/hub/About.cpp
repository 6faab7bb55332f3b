/*
 * Draws the help screen as two layers over three cards: a still one with the cards and their
 * words, and a moving one with a short looping film for each card. Both place things through
 * `card` and `heart`, so the films stay in register with what lies under them. The still layer is
 * registered under a name of its own, and the screen places it by that name.
 */
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/hub/Display.h"
#include "art/hub/Shell.h"
#include "art/hub/Shop.h"
#include "com/app/AboutScreen.h"
#include "com/app/InstructionsGraphics.h"
#include "com/hub/RunRules.h"

namespace art::hub {
namespace {

using namespace colour;
using com::hub::fullLives;
using com::hub::Unlock;

// Shared by the first and third films, so those two stay in step; the second takes its length from
// the dial.
constexpr int loopLength = 48;
constexpr int tapFrame = 16;

constexpr Pose card(int index) {
    return at(spread(index, 3, 254), 282);
}

// Relative to the middle of the card, so that it serves both the still hearts and the one that is
// lost.
constexpr Pose heart(int index) {
    return at(spread(index, fullLives, 39, 0), 18).scaled(0.95);
}

Symbol explained(Colour ground, const char* firstLine, const char* secondLine) {
    return Symbol()
        .place(picture("hub/about#card", ground))
        .place(text(firstLine, heading(20)), at(0, 104))
        .place(text(secondLine, caption(20)), at(0, 133));
}

Symbol numberTile(int number, Colour colour) {
    return Symbol()
        .place(picture("hub/about#tile", colour))
        .place(text(std::to_string(number), heading(36)), at(0, 13));
}

/// What stays still: the cards, their words, and the hearts of the second one.
Symbol instructionsGraphics() {
    using com::app::InstructionsGraphics;
    // The last heart is left out here, because `runningOut` draws it in order to break it. With
    // three lives, hearts 0 and 1 would be here and heart 2 in the film.
    return Symbol::of<InstructionsGraphics>()
        .place(explained(0xCDEEFC, "Listen and answer", "to win a star."), card(0))
        .place(explained(0xFFE3EA, "Be quick and careful", "to keep your hearts."), card(1))
        .place(explained(0xFFF0BE, "Spend your stars on", "stickers and games."), card(2))
        .repeat(fullLives - 1, [](Symbol& all, int i) { all.child(numbered("life", i), life(), card(1) + heart(i)); })
        .script(1, InstructionsGraphics::holdStill);
}

Symbol answering() {
    // Between taps the hand is gone, so that it points at no answer while it waits.
    const Pose handAtRest = at(46, 14).faded(0);
    // The hand fades in from frame 4, touches the middle tile on 16, lifts after 22 and is gone by
    // 30. The yellow tile covers the paper one from the touch on, the star follows 2 frames later,
    // and it pops out before the loop ends.
    return Symbol()
        .lastFrame(loopLength)
        .place("hub/about#apple", at(-30, -104).scaled(1.1))
        .place("hub/about#apple", at(30, -104).scaled(1.1))
        .repeat(3, [](Symbol& scene, int i) { scene.place(numberTile(i + 1, paper), at(spread(i, 3, 64, 0), -30)); })
        .place(numberTile(2, yellow), at(0, -30), from(tapFrame))
        .place("hub/display#star", at(-62, 32).scaled(1.3), from(tapFrame + 2), popIn(tapFrame + 2),
               popOut(loopLength - 3))
        .place("things/effects#hand", at(8, -14).scaled(0.7),
               keys({{4, handAtRest},
                     {tapFrame - 6, at(30, 14)},
                     {tapFrame - 2, at(0, 8)},
                     {tapFrame, {}},
                     {tapFrame + 6, {}},
                     {tapFrame + 14, handAtRest}}));
}

Symbol runningOut() {
    // The dial and the heart play their own timelines, once each time round.
    const int timeUp = dial().totalFrames();
    // At `timeUp` the running dial gives way to one held on its last frame, and the whole heart to
    // one that starts from its second frame. The 24 frames after that leave time to see the loss
    // before the film repeats.
    return Symbol()
        .lastFrame(timeUp + 24)
        .place(dial(), at(0, -82).scaled(1.8), during(1, timeUp))
        .place(dial(), at(0, -82).scaled(1.8), from(timeUp + 1), stoppedAt(timeUp))
        .place(life(), heart(fullLives - 1), during(1, timeUp))
        .place(life(), heart(fullLives - 1), from(timeUp + 1), startingAt(2));
}

Symbol spending() {
    return Symbol()
        .lastFrame(loopLength)
        .repeat(3,
                [](Symbol& scene, int i) {
                    // The hops overlap, at 2 to 8, 5 to 11 and 8 to 14, so a wave runs along the
                    // stars. The sticker and then the level wiggle after it, one at a time.
                    scene.place("hub/display#star", at(spread(i, 3, 56, 0), -110).scaled(1.15),
                                hop(2 + 3 * i, 8 + 3 * i, 12));
                })
        .place("hub/about#arrow", at(0, -58), bob(3, 12))
        .place(goods(Unlock::Sticker), at(-58, 6).scaled(0.52), wiggle(18, 28, 12))
        .place(goods(Unlock::Level), at(38, 12).scaled(0.56), wiggle(30, 40, 12));
}

Symbol about() {
    const Art information = Symbol()
                                .place(text("How to play", heading(52)), at(400, 82))
                                .place("instructionsgraphics_2165")
                                .child("copyrightTxt", text("", caption(16)), at(400, 580));
    // Each film's origin is the middle of its card.
    const Art films = Symbol().place(answering(), card(0)).place(runningOut(), card(1)).place(spending(), card(2));
    // The films come after the still cards, so they are drawn over them. The dog and the cat are
    // on frame 2 alone, so they are absent while the screen rests on frame 1.
    return Symbol::of<com::app::AboutScreen>()
        .stopAt(1)
        .place(paleMeadow())
        .place(cast::dog(), at(-52, 452).scaled(0.7), on(2))
        .place(cast::cat(), at(852, 440).scaled(0.7), on(2))
        .child("inst", information)
        .child("inst1", films)
        .child("popupControls", controlStrip().child("closeButton", backButton(), leftSlot(0).moved(10, 0)), at(0, 600))
        .child("playControls", controlStrip().child("playButton", playButton(), at(-80, -72).scaled(1.55)),
               at(800, 600));
}

// Must be the same string as the one placed in `about`, since the compiler can't check that they
// match.
const Entry pictureEntry("instructionsgraphics_2165", instructionsGraphics);
const Entry aboutEntry("About", about);

} // namespace
} // namespace art::hub
