#pragma once

#include "art/Vocabulary.h"

namespace art::hub {

/// Everything of the menu that lies under the play area and the control strip.
void placeMenu(Symbol& root);
/// What lies over both the menu and play.
void placeMenuOverlays(Symbol& root);

} // namespace art::hub
