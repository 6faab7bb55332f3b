#pragma once

#include "com/Platform.h"

namespace com::game {

/// Receives every message that a `GlimmetInterface` delivers, after the activity's own handler.
class IGlimmetMessageListener {
public:
    virtual ~IGlimmetMessageListener() = default;

    virtual void handleMessage(std::string_view message) = 0;
};

} // namespace com::game
