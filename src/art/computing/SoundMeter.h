#pragma once

#include "art/Vocabulary.h"

namespace art {

/// A tube that fills from a microphone at its origin to a star 320 above: empty on its first frame, full on its last.
Symbol soundMeter(int frames);

} // namespace art
