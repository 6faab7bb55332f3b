#pragma once

#include "art/Vocabulary.h"

namespace art {

/// A small arrow that nods towards its origin from above, to show where to begin.
inline Symbol hintArrow() {
    return bobbing("computing/hint-arrow", 4, 12);
}

} // namespace art
