#pragma once

#include "art/Vocabulary.h"

namespace art {

/// `Lean` rocks an upright device from side to side, `Tip` a flat one every way, and `Turn` takes it round like a
/// wheel.
enum class Gesture { Lean, Tip, Turn, Shake };

/// A round badge, 140 across and centred on its origin, in which two hands show how to move the device. Place it as
/// the child "hint" of a `MotionActivity`.
Symbol motionHint(Gesture gesture);

} // namespace art
