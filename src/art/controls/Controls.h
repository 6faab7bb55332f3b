#pragma once

#include "art/Vocabulary.h"

/// The things that a child presses. Each dresses a symbol of some button class, `Symbol::of<CustomButton>()` say, in
/// the four frames that all those classes use: normal, pointer over, pressed and disabled. It rests on the first.
namespace art::controls {

/// About 70 across, with a larger hit area. The icons are "controls/controls#tick" and its neighbours.
Symbol roundButton(Symbol base, const Art& icon, Colour colour);
Symbol tickButton(const Symbol& base);
Symbol speakerButton(const Symbol& base);
/// Points right when `degrees` is 0, and down when it is 90.
Symbol arrowButton(const Symbol& base, double degrees, Colour colour = colour::orange);

/// 84 square.
Symbol tile(Symbol base, const Art& face, Colour colour = colour::paper);
/// A tile with the text child `numText`.
Symbol numberTile(Symbol base, Colour colour = colour::paper);
/// 144 by 136, with room for a word picture.
Symbol card(Symbol base, const Art& face, Colour colour = colour::paper);

/// For a child of one's own on a button: sinks with the face when pressed, and pales with it when disabled.
Move onButtonFace();

/// Bold digits. Place them at `numeralCentre(size)` to centre them on a point.
Art numeral(std::string digits, double size = 58);
constexpr Pose numeralCentre(double size = 58) {
    return at(0, size * 0.35);
}

} // namespace art::controls
