#pragma once

#include "players/Sight.h"

namespace players {

/// The points on the stage at which the cards' legs end, followed in order from the dog's mat.
std::vector<Point> legEnds(const Clip& scene);

} // namespace players
