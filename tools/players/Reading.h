#pragma once

#include "platform/stage/Clip.h"

namespace players {

/// The units of the `Letter` clips that show at or under a node, from left to right, as they are written: "oo" for
/// "oo_long", "." for a full stop.
std::vector<std::string> unitsIn(const platform::Node& node);

/// Those units as text in lower case, with a space wherever a wide gap shows: "the cat sat."
std::string readingOf(const platform::Node& node);

} // namespace players
