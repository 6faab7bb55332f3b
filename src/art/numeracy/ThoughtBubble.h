#pragma once

#include "art/Vocabulary.h"

namespace art::numeracy {

enum class Thinker { OnLeft, OnRight };

/// What a hungry monster is thinking of. Its child `numberDisplay` shows the number of its frame, 1 to 9.
Symbol thoughtBubble(Thinker thinker);

} // namespace art::numeracy
