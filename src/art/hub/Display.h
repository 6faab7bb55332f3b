#pragma once

#include "art/Vocabulary.h"

/// Pieces of the play display that the about screen shows too.
namespace art::hub {

/// A heart on frame 1. Played, it swells and drops away, and leaves its outline.
Symbol life();
/// The countdown's face, from full on its first frame to empty on its last.
Symbol dial();

} // namespace art::hub
