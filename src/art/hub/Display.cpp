/*
 * Draws what stands on screen during play: the score plates, hearts, countdown, sound and pause
 * buttons, and the star that celebrates a win. Most pieces rest on frame 1 and carry their
 * animation on later frames, so they stay still until something plays them. placePlayDisplay and
 * placePlayBackground put the pieces on one frame of the root under the names by which they are
 * reached. Parts are drawn relative to an edge or corner of the design area, and that function
 * supplies the corner.
 */
#include "art/hub/Display.h"

#include "art/hub/Screens.h"
#include "art/things/Effects.h"
#include "com/hub/PlayRun.h"

namespace art::hub {
namespace {

using namespace colour;

constexpr double displayY = 38;

// The choices run from 0 to 9 in order, so a value's position among them is the value plus one,
// counting from 1.
Symbol digit(double size) {
    std::vector<Art> digits;
    for (int value = 0; value <= 9; ++value) digits.push_back(text(std::to_string(value), heading(size)));
    return choices(digits);
}

void placeDigits(Symbol& scores, std::string_view stem, double x, double size) {
    const Art each = digit(size);
    // Place 0 is the leftmost digit, the hundreds. At size 32 the digits stand 19.2 apart, and the
    // shift down by 0.35 of the size centres them on the plates.
    for (int place = 0; place < 3; ++place)
        scores.child(numbered(stem, place), each, at(x + place * size * 0.6, displayY + size * 0.35));
}

Symbol scores() {
    Symbol all;
    all.place("hub/display#plate", at(12, displayY))
        .child("star", Symbol().stopAt(1).lastFrame(9).place("hub/display#star", hop(2, 6, 8), wiggle(2, 8, 24)),
               at(40, displayY + 1))
        .place("hub/display#small-plate", at(142, displayY))
        .place("hub/display#trophy", at(166, displayY))
        .place("hub/display#small-plate", at(248, displayY))
        .place("hub/display#purse", at(271, displayY));
    placeDigits(all, "star", 74, 32);
    placeDigits(all, "high", 194, 23);
    placeDigits(all, "total", 299, 23);
    return all;
}

Symbol lives() {
    // They are lost from number 0 up, which stands furthest right.
    return Symbol().repeat(com::hub::fullLives, [](Symbol& all, int i) {
        // The origin is the right edge of the screen, so hearts run to the left: number 0 at -36,
        // number 1 at -78.
        all.child(numbered("life", i), life(), at(-36 - 42 * i, displayY + 1));
    });
}

/// Throbs while it plays.
Symbol timer() {
    // Two timelines are kept apart here: the six outer frames only swell and shrink the dial,
    // while the dial inside stays on whichever frame it was given.
    return Symbol().lastFrame(6).child("timerAnim", dial(), at(0, displayY), stoppedAt(1),
                                       keys({{1, {}}, {3, Pose{}.scaled(1.16)}, {6, {}}}));
}

Symbol repeatControl() {
    return controlStrip()
        .child("audioButton", roundButton(blue, "controls/controls#speaker"), rightSlot(0))
        .child("pauseButton", roundButton(green, choices({"controls/controls#pause", "controls/controls#play"})),
               rightSlot(1));
}

// Every entrance below has to be at rest by this frame, counted from its own first one, since the
// star is then sent back to frame 1.
constexpr int starShowLength = 14;

/// The ways in which a star can come on. Each ends with it at rest.
std::array<std::vector<Move>, com::hub::PlayRun::starAnimations> starEntrances() {
    constexpr Pose rest;
    // The moves in a row are added together, so those that follow on from one another must leave
    // the star unmoved once they end. The keyed rows begin with `rest` for the same reason: they
    // take over from popIn without a jump.
    return {{
        {popIn(1, 5), wiggle(6, 13, 14)},
        {arrive(1, 5, {0, -460}, Ease::In), squash(5, 0.35), hop(9, 13, 36)},
        {popIn(1, 7), turn(1, 9, 360, Ease::Out)},
        {arrive(1, 8, {-820, 0}), turn(1, 8, 720, Ease::Out), squash(9, 0.15)},
        {arrive(1, 10, {820, 0}, Ease::Linear), hop(1, 10, 130, 2), squash(10)},
        {arrive(1, 7, {0, 460}, Ease::Overshoot), wiggle(7, 13, 10)},
        {popIn(1, 3),
         keys({{4, rest}, {6, rest.stretched(0.1, 1)}, {8, rest.flipped()}, {10, rest.stretched(0.1, 1)}, {12, rest}})},
        {arrive(1, 6, {-700, -420}, Ease::In), turn(1, 6, 360), squash(6, 0.3)},
        {popIn(1, 3), keys({{4, rest}, {6, rest.scaled(1.3)}, {8, rest}, {10, rest.scaled(1.3)}, {12, rest}})},
        {popIn(1, 3), keys({{3, rest}, {6, at(-70, -20).turned(-22)}, {10, at(70, -20).turned(22)}, {13, rest}})},
    }};
}

Symbol starFace(const char* eyes) {
    return Symbol().place("hub/display#big-star").place(eyes);
}

Symbol arrivingStar() {
    Symbol star;
    star.stopAt(1).place(starFace("hub/display#star-eyes-happy"), on(1));
    int first = 2;
    int number = 0;
    // Each entrance takes 14 frames and one more for the jump back to frame 1. The first runs from
    // 2 to 15 and jumps on 16, so the second starts on 17. Labels count from "add1".
    for (const std::vector<Move>& moves : starEntrances()) {
        const int last = first + starShowLength - 1;
        // The moves are copied into the function because the table is a temporary that ends with
        // the loop, while the star lives on.
        const Move entrance = [moves](int frame) {
            Pose pose;
            for (const Move& move : moves) pose = pose + move(frame);
            return pose;
        };
        // Entrances are written as if they began on frame 1, so the delay of `first - 1` moves
        // them to their place. The glow and sparkles come a few frames later and lie behind the
        // face.
        star.label(first, numbered("add", ++number))
            .place(once(4, "hub/display#glow", popIn(1)), during(first + 3, last))
            .place(effects::sparkles(230), during(first + 5, last))
            .place(starFace("hub/display#star-eyes"), during(first, last), delayed(first - 1, entrance))
            .gotoAndStopAt(last + 1, 1);
        first = last + 2;
    }
    return star;
}

} // namespace

Symbol life() {
    // The outline is placed first, under the heart, so it is uncovered as the heart drops. Frame
    // 12 no longer has the heart at all.
    return Symbol()
        .stopAt(1)
        .place("hub/display#lost-heart", from(2))
        .place("hub/display#heart", during(1, 11), grow(1, 4, 1.6, Ease::Overshoot), wiggle(3, 7, 16),
               slide(6, 11, {-10, 70}, Ease::In), fadeOut(8, 12))
        .stopAt(12);
}

Symbol dial() {
    // Sixty steps take the dial round once, 6 degrees a frame: half is gone on frame 31 and three
    // quarters on frame 46.
    constexpr int half = 31, lastQuarter = 46, empty = 61;
    const auto sweep = [](Colour colour) { return picture("hub/display#half-dial", colour); };
    const Move running = turn(1, empty, -360);
    // Two half discs make the full face. While the first half runs out, the turning one slides
    // over the fixed one. After that the fixed one goes, and the spent half must lie above the
    // turning one to hide the part that has swung past the middle. The colour changes to orange on
    // frame 32 and to red on 46, and frame 61 has no sweep left.
    return Symbol()
        .lastFrame(empty)
        .place("hub/display#dial")
        .place(sweep(green), during(1, half))
        .place(sweep(green), Pose{}.turned(180), running, during(1, half))
        .place(sweep(orange), Pose{}.turned(180), running, during(half + 1, lastQuarter - 1))
        .place(sweep(red), Pose{}.turned(180), running, during(lastQuarter, empty - 1))
        .place("hub/display#spent-half", from(half + 1))
        .place("hub/display#pin");
}

Symbol starDisplay() {
    // From frame 2 the star flies to the score, which stands somewhere along the top left.
    return Symbol().stopAt(1).stopAt(11).child("star", arrivingStar(), squash(2, 0.15),
                                               slide(4, 10, {-370, -262}, Ease::In), grow(4, 10, 0.2, Ease::In),
                                               fadeOut(9, 11));
}

Symbol menuControls() {
    return controlStrip()
        .child("backButton", backButton(), leftSlot(0))
        .child("audioButton", musicButton(), leftSlot(1))
        .child("settingsButton", settingsButton(), leftSlot(2))
        .child("aboutButton", aboutButton(), leftSlot(3));
}

void placePlayBackground(Symbol& root, int frame) {
    root.child("bg",
               choices({"hub/backgrounds#meadow", "hub/backgrounds#sea", "hub/backgrounds#sunset",
                        "hub/backgrounds#dunes", "hub/backgrounds#snow", "hub/backgrounds#opening"}),
               on(frame), decor);
}

void placePlayDisplay(Symbol& root, int frame) {
    // These positions are the origins that the pieces count from: top centre for the timer, top
    // right for the hearts, bottom right for the buttons. The buttons alone are not marked as
    // decor.
    root.child("screenScores", scores(), on(frame), decor)
        .child("timer", timer(), at(designArea.centre().x, 0), on(frame), stoppedAt(1), decor)
        .child("lifeDisplay", lives(), at(designArea.width, 0), on(frame), decor)
        .child("repeatControl", repeatControl(), at(designArea.width, designArea.height), on(frame));
}

} // namespace art::hub
