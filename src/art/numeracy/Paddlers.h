#pragma once

#include "art/Vocabulary.h"

/// Worms that paddle in water: curled up tighter than the cast's, so that a crowd of them can be counted. Each stands
/// on its origin, faces right and fits a square of 64.
namespace art::paddlers {

enum class Mood { Calm, Startled, Joyful };

/// `pose` is 0 or 1, the two ends of a wriggle.
Symbol worm(int pose, Mood mood = Mood::Calm);
/// The ring on the water round one.
Art ripple();
/// Drops small enough not to hide the worm that makes them.
Symbol splash();

} // namespace art::paddlers
