#pragma once

#include "com/Platform.h"
#include "com/control/BasicButton.h"

namespace com::controls {

/// The button that selects on a click, for symbols that carry a `logo`.
using BasicButton2 = control::BasicButton;

} // namespace com::controls
