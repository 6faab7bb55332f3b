/*
 * Builds the pieces that the hub's screens have in common: washes over the background, places on
 * the corner strips, round buttons, the parental gate and two text styles. The named buttons all
 * go through roundButton, which joins a BasicButton, a colour and an icon. The gate uses the same
 * buttons and adds a keypad of its own, with empty texts for code to fill.
 */
#include "art/hub/Shell.h"

#include "art/controls/Controls.h"
#include "com/app/ParentalGate.h"
#include "com/control/BasicButton.h"

namespace art::hub {
namespace {

constexpr double firstSlot = 46;
constexpr double slotSpacing = 78;
constexpr double slotY = -48;
constexpr double gateSumY = 236; // the row of the parental gate's question and answer

// Pops in by frame 3 and then shakes until 9. The disc and the cross share one scale and one
// entrance, so they appear as a single piece.
Symbol tryAgain() {
    return Symbol()
        .lastFrame(10)
        .place(picture("controls/controls#button", colour::red), Pose{}.scaled(0.72), popIn(1, 3))
        .place("controls/controls#cross", Pose{}.scaled(0.72), popIn(1, 3), wiggle(3, 9, 20));
}

Symbol key(int digit) {
    return controls::tile(Symbol::of<com::control::BasicButton>(),
                          Symbol().place(controls::numeral(std::to_string(digit)), controls::numeralCentre()));
}

} // namespace

// The box is grown by 10 past the widest screen so that no bright edge shows round it.
Symbol shade() {
    return Symbol().place(box(widestArea.grown(10), colour::ink), Pose{}.faded(0.55));
}

Symbol paleMeadow() {
    return Symbol().place("hub/meadow").place(box(widestArea.grown(10), colour::paper), Pose{}.faded(0.45));
}

// Counts inward from the left corner: slots 0, 1 and 2 stand at x 46, 124 and 202. rightSlot
// mirrors this with negative x from the right corner.
Pose leftSlot(int index) {
    return at(firstSlot + slotSpacing * index, slotY);
}

Pose rightSlot(int index) {
    return at(-firstSlot - slotSpacing * index, slotY);
}

Symbol controlStrip() {
    return Symbol().stopAt(1).lastFrame(2);
}

Symbol roundButton(Colour colour, const Art& icon) {
    // The icon is wrapped as a named child, so code can reach it and switch it, as with the two
    // choices of musicButton.
    return controls::roundButton(Symbol::of<com::control::BasicButton>(), Symbol().child("icon", icon), colour);
}

Symbol backButton() {
    return roundButton(colour::orange, Symbol().place("controls/controls#arrow", Pose{}.flipped()));
}

Symbol musicButton() {
    return roundButton(colour::purple, choices({"controls/controls#music", "controls/controls#music-off"}));
}

Symbol settingsButton() {
    return roundButton(colour::blue, "controls/controls#cog");
}

Symbol aboutButton() {
    return roundButton(colour::green, "hub/links#information");
}

Symbol playButton() {
    return roundButton(colour::green, looping(16, "controls/controls#play", breathe(16, 0.14)));
}

Symbol parentalGate() {
    // The clip rests on frame 1. Everything but the red cross stands on frame 2 as well, so moving
    // there only lays the cross over the answer. The question is aligned right, so that it grows
    // away from the answer box.
    return Symbol::of<com::app::ParentalGate>()
        .stopAt(1)
        .place("hub/links#gate-card", at(400, 286))
        .place("hub/links#padlock", at(206, 112))
        .place(text("For grown-ups", heading(42)), at(420, 116))
        .place(text("Enter the answer to go on.", caption(24)), at(420, 156))
        .child("question", text("", {.size = 52, .bold = true, .align = Align::Right}), at(346, gateSumY + 18))
        .place("hub/links#answer-box", at(420, gateSumY))
        .child("answer", text("", heading(52)), at(420, gateSumY + 18))
        .child("wrong", tryAgain(), at(420, gateSumY - 2), on(2), decor)
        .child("backspace", roundButton(colour::orange, "hub/links#backspace"), at(528, gateSumY - 2))
        .child("enter", roundButton(colour::green, "controls/controls#tick"), at(610, gateSumY - 2))
        .repeat(10, [](Symbol& keypad, int i) {
            // The remainder puts 0 last: i from 0 to 8 gives 1 to 9, and i = 9 gives 10 % 10 = 0.
            // The top row is 1 to 5 and the lower one 6 to 0. The child's name follows the digit,
            // not the position, so num_0 is the tenth key.
            const int digit = (i + 1) % 10;
            keypad.child(numbered("num_", digit), key(digit), at(spread(i % 5, 5, 102), i < 5 ? 346 : 450));
        });
}

TextStyle heading(double size) {
    return {.size = size, .bold = true};
}

TextStyle caption(double size) {
    return {.size = size};
}

} // namespace art::hub
