#pragma once

#include "art/Vocabulary.h"

/// Little bursts for rewards. Each plays once from the frame on which it appears, leaves nothing and takes no input.
namespace art::effects {

/// Stars fly out from the origin. 9 frames.
Symbol sparkles(double radius = 80);
/// Shot up from the origin, it flutters down. 20 frames.
Symbol confetti(double reach = 240);
/// A cloud of dust, for a bump or a landing. 6 frames.
Symbol puff(double size = 1);
/// Drops leap from the origin and fall. 8 frames.
Symbol splash(Colour water = colour::blue, double reach = 70);
/// Hearts float up. 16 frames.
Symbol hearts();

} // namespace art::effects
