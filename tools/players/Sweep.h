#pragma once

#include "players/Child.h"
#include "players/Turn.h"

namespace players {

enum class Manner { Right, Wrong, Idle, Random };

/// Plays until the turn ends or the child gives up. Throws when the player cannot do what it means to.
void playTurn(Turn& turn, const std::string& name, Manner manner, std::uint64_t seed);

/// Plays every level right, wrong and at random with `seeds` seeds from `conditions.seed`, and pokes at each activity
/// once it has been killed. Returns a line for each turn that went amiss.
std::vector<std::string> sweep(const std::string& name, int seeds, Conditions conditions = {});

} // namespace players
