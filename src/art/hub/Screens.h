#pragma once

#include "art/hub/Shell.h"

/// The children of the root clip, in layers. Each function adds its own on the frames where they stand.
namespace art::hub {

void placeSplash(Symbol& root);

void placePlayBackground(Symbol& root, int frame);
/// The scores, the dial, the lives and the right-hand controls.
void placePlayDisplay(Symbol& root, int frame);
/// The left-hand controls, which the menu and play share.
Symbol menuControls();

Symbol starDisplay();
Symbol quitPanel();
Symbol gameOverPanel();

/// The drawn name of the game, standing on its origin. With an entrance, its letters drop in from frame 1.
Symbol title(bool entrance = false);

} // namespace art::hub
