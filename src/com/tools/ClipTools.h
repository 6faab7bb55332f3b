#pragma once

#include "com/Platform.h"

namespace com::tools {

/// Steps clips through their frames and across the stage, one call a frame.
class ClipTools final {
public:
    ClipTools() = delete;

    /// Stops the clip on the next frame of the cycle `min` to `max`. From outside the cycle it lands on `min`.
    static void loopFrames(Clip& clip, int min, int max);
    static void randomFrame(Clip& clip);
    /// Moves up to `speed` on each axis. Returns whether the clip has arrived.
    static bool moveClipTowards(Node& clip, double x, double y, double speed);
    /// Stops the clip on the second when it is on the first, and otherwise on the first.
    static void flipFrames(Clip& clip, int f0, int f1);
    static void flipFrameLabels(Clip& clip, std::string_view label0, std::string_view label1);
};

} // namespace com::tools
