/*
 * Builds buttons by laying coloured bodies and faces over a base symbol that the caller supplies.
 * The body pictures for the four frames come from one shared helper, and the faces follow a shared
 * move, so body and face change together. The frame constants tie the two, and must agree with the
 * button classes that drive the frames.
 */
#include "art/controls/Controls.h"

namespace art::controls {
namespace {

constexpr int overFrame = 2;
constexpr int pressedFrame = 3;
constexpr int disabledFrame = 4;

// Changes `base` in place and returns it, so callers pass their own copy. Normal and over look
// alike. A pressed paper button turns yellow, while other colours darken by 0.12.
Symbol& dress(Symbol& base, const std::string& part, Colour colour) {
    const std::string body = "controls/controls#" + part;
    return base.stopAt(1)
        .place(picture(body, colour), during(1, overFrame))
        .place(picture(body + "-pressed", colour == colour::paper ? colour::yellow : colour::darker(colour, 0.12)),
               on(pressedFrame))
        .place(picture(body, colour), on(disabledFrame), tinted(0xE4E0EA, 0.6));
}

} // namespace

// Keeps the face with the body: 4 down when pressed, faded to 0.45 when disabled, and unchanged
// otherwise.
Move onButtonFace() {
    return [](int frame) { return frame == pressedFrame ? at(0, 4) : Pose{}.faded(frame == disabledFrame ? 0.45 : 1); };
}

Symbol roundButton(Symbol base, const Art& icon, Colour colour) {
    return dress(base, "button", colour).place(icon, onButtonFace()).place(hitArea(84, 84));
}

Symbol tickButton(const Symbol& base) {
    return roundButton(base, "controls/controls#tick", colour::green);
}

Symbol speakerButton(const Symbol& base) {
    return roundButton(base, "controls/controls#speaker", colour::blue);
}

Symbol arrowButton(const Symbol& base, double degrees, Colour colour) {
    // The arrow is turned inside a symbol of its own, so pressing still moves it straight down
    // whichever way it points.
    return roundButton(base, Symbol().place("controls/controls#arrow", Pose{}.turned(degrees)), colour);
}

Symbol tile(Symbol base, const Art& face, Colour colour) {
    return dress(base, "tile", colour).place(face, onButtonFace());
}

Symbol numberTile(Symbol base, Colour colour) {
    // Both helpers use their default size, 58, which is what centres the digits; give a new size
    // to both.
    return dress(base, "tile", colour).child("numText", numeral(""), numeralCentre(), onButtonFace());
}

Symbol card(Symbol base, const Art& face, Colour colour) {
    return dress(base, "card", colour).place(face, onButtonFace());
}

Art numeral(std::string digits, double size) {
    return text(std::move(digits), {.size = size, .bold = true});
}

} // namespace art::controls
