#pragma once

#include "players/Simulation.h"

namespace players {

/// What a soak got round to.
struct SoakTally {
    int launches = 0;
    int runs = 0;
    int turns = 0;
};

/// A child mashes the whole app for so many frames, and now and then a grown-up finds the way back to the menu and
/// starts a run.
/// Throws, naming the frame, on an error in a handler or a dead end.
SoakTally soak(int frames, const Conditions& conditions);

} // namespace players
