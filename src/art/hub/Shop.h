#pragma once

#include "art/Vocabulary.h"

namespace art::hub {

Symbol shopWindow();
/// Empty on frame 1. From frame 2 it reveals a prize, at 24 frames a second.
Symbol prizeBubble();

} // namespace art::hub
