#include "art/hub/Shell.h"

#include "art/controls/Controls.h"
#include "com/control/BasicButton.h"

namespace art::hub {
namespace {

constexpr double firstSlot = 46;
constexpr double slotSpacing = 78;
constexpr double slotY = -48;

} // namespace

Symbol shade() {
    return Symbol().place(box(widestArea.grown(10), colour::ink), Pose{}.faded(0.55));
}

Symbol paleMeadow() {
    return Symbol().place("hub/meadow").place(box(widestArea.grown(10), colour::paper), Pose{}.faded(0.45));
}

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

TextStyle heading(double size) {
    return {.size = size, .bold = true};
}

TextStyle caption(double size) {
    return {.size = size};
}

} // namespace art::hub
