#pragma once

#include "players/Sight.h"

namespace players {

/// Every way from the helicopter to the bath in just so many moves that keeps to the board and out of the rain clouds,
/// each as the names of the buttons to press.
std::vector<std::vector<std::string>> waysToTheBath(const Clip& scene, int moves);

} // namespace players
