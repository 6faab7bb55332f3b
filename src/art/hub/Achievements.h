#pragma once

#include "art/Vocabulary.h"

namespace art::hub {

/// Announces an achievement. It hangs to the left of its origin, which code puts at the right edge of the screen.
Symbol achievementPopup();

} // namespace art::hub
