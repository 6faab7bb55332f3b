#pragma once

#include "com/Platform.h"

namespace com::game {

class GlimmetInterface;

/// What every activity is to the hub.
class IGlimmetGame {
public:
    virtual ~IGlimmetGame() = default;

    /// The same object for the activity's whole life.
    virtual GlimmetInterface& getInterface() = 0;
};

} // namespace com::game
