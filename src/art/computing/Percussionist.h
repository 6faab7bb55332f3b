#pragma once

#include "art/cast/Cast.h"

/// The dog or the cat, sitting up to play with a beater in the paw on our right. The body and the playing arm share
/// one origin, and come apart so that an instrument can stand between them.
namespace art::percussionist {

enum class Stroke { Resting, Raised, Down };

/// All but the playing arm.
Symbol body(Who pet, Stroke stroke);
/// The beater is held at its origin and points up. On the way down it is turned by `strikeAngle`.
Symbol arm(Who pet, Stroke stroke, const Art& beater, double strikeAngle);

} // namespace art::percussionist
