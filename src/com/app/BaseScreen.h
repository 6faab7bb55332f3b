#pragma once

#include "com/Platform.h"

namespace com::app {

/// A screen that opens over whatever is showing.
class BaseScreen : public Clip {
public:
    using Clip::Clip;

    /// Unwires its buttons, just before it is removed.
    virtual void cleanUp() {}
};

} // namespace com::app
