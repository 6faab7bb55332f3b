/*
 * Builds the small parts that the hub's panels share: two-layer boards, lettering, round buttons,
 * a tick-or-cross mark and a star. They nest, so titleBoard is a board with a heading on it, and
 * the tick, cross and arrow buttons are the shell's roundButton with different icons. No state is
 * kept between calls.
 */
#include "art/hub/Panels.h"

#include "com/hub/MenuPanel.h"
#include "com/hub/SteadyClip.h"

namespace art::hub {

Symbol steady(const Art& art) {
    return Symbol::of<com::hub::SteadyClip>().place(art);
}

// The ink box goes in first, so it lies under the coloured one. For a rect 50 high it is 50 + 8 +
// 6 = 64 high, which leaves 4 of ink above and 10 below.
Symbol board(const Rect& rect, Colour colour, double radius) {
    constexpr double line = 4;
    constexpr double thickness = 6;
    Rect edge = rect.grown(line);
    edge.height += thickness;
    return Symbol().place(box(edge, colour::ink, radius + line)).place(box(rect, colour, radius));
}

Symbol titleBoard(const std::string& words, double width, Colour colour) {
    return board(Rect::around({}, width, 54), colour, 27).place(text(words, heading(36)), at(0, 12));
}

TextStyle outlined(double size) {
    return {.size = size, .colour = colour::white, .bold = true, .outline = size / 9};
}

Pose closeButtonPose() {
    return at(com::hub::MenuPanel::closeButtonInset, 44);
}

Symbol tickButton() {
    return roundButton(colour::green, "controls/controls#tick");
}

Symbol crossButton() {
    return roundButton(colour::red, "controls/controls#cross");
}

// The direction is used as a horizontal stretch, so -1 mirrors the icon and 0 would flatten it to
// nothing.
Symbol arrowButton(int direction, Colour colour) {
    return roundButton(colour, Symbol().place("controls/controls#play", Pose{}.stretched(direction, 1)));
}

Symbol verdict(bool ticked) {
    return Symbol()
        .place(picture("hub/menu/games#tick-circle", ticked ? colour::green : colour::slate))
        .place(ticked ? "controls/controls#tick" : "controls/controls#cross", Pose{}.scaled(1.35));
}

Symbol honourStar() {
    return steady(looping(16, picture("hub/menu/buttons#smiling-star", colour::yellow), sway(10, 16)));
}

} // namespace art::hub
