#pragma once

#include "art/Vocabulary.h"

/// The pieces that the hub's screens share.
namespace art::hub {

constexpr int splashFrame = 1;
constexpr int menuFrame = 2;
constexpr int playFrame = 3;

/// Dims the whole screen and takes the pointer from everything under it.
Symbol shade();
/// The splash's meadow under a pale wash, for a screen that replaces what is under it.
Symbol paleMeadow();

/// The place of the `index`th button of a strip that stands on the bottom corner of the screen.
Pose leftSlot(int index);
Pose rightSlot(int index);
/// Such a strip. Its two frames, the 4:3 layout and the wide one, are alike, since it is pinned to an edge.
Symbol controlStrip();

/// A select button. The icon is its child `icon`.
Symbol roundButton(Colour colour, const Art& icon);
Symbol backButton();
/// Its `icon` shows the music on, then off.
Symbol musicButton();
Symbol settingsButton();
Symbol aboutButton();
/// Larger than the rest, and beckoning.
Symbol playButton();

/// A multiplication to answer on a keypad, in front of what is for grown-ups.
Symbol parentalGate();

TextStyle heading(double size = 40);
TextStyle caption(double size = 20);

} // namespace art::hub
