#pragma once

#include "lab/Arguments.h"

/// The lab's commands. Each returns the process's exit status, and throws on bad input.
namespace lab {

int list(const Arguments& arguments);
int play(const Arguments& arguments);
int sweep(const Arguments& arguments);
int script(const Arguments& arguments);
int sheet(const Arguments& arguments);
int open(const Arguments& arguments);
int soak(const Arguments& arguments);

/// Prints the errors that handlers have raised, and returns the exit status that they deserve.
int report(players::Simulation& world);

} // namespace lab
