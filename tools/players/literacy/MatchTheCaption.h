#pragma once

#include "platform/stage/Node.h"

namespace players {

/// Whether a picture shows every thing that the caption names, and as many of each as it says.
bool illustrates(const platform::Node& picture, std::string caption);

} // namespace players
