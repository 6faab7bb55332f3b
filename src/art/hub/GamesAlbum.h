#pragma once

#include "art/Vocabulary.h"
#include "com/hub/Levels.h"

namespace art::hub {

Colour subjectColour(com::hub::Subject subject);

/// The middle of a console, whose origin is at its top left.
constexpr Point consoleCentre{128, 80};
/// A hand-held game in its subject's colour, with the activity's icon on its screen.
Symbol console(const com::hub::LevelEntry& row);

/// The window through which a `gameList` is seen and dragged.
Symbol listWindow(const Rect& window, double listY);

} // namespace art::hub
