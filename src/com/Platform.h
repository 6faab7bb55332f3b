#pragma once

#include "platform/base/Trace.h"
#include "platform/stage/Leaves.h"
#include "platform/stage/Runtime.h"

/// The app's rules. They are written in the stage's terms, and reach artwork by symbol, child and label names alone.
namespace com {
using namespace platform;
}
