#pragma once

#include "art/Vocabulary.h"
#include "com/hub/PrizeBubble.h"

namespace art::hub {

/// What stands for a sticker or for a game, wherever one is offered. It is centred, and about 180 across.
Art goods(com::hub::Unlock kind);

Symbol shopWindow();
/// Empty on frame 1. From frame 2 it reveals a prize, at 24 frames a second.
Symbol prizeBubble();

} // namespace art::hub
