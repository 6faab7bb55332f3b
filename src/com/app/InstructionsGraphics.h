#pragma once

#include "com/Platform.h"

namespace com::app {

/// A picture on the about screen that is made of the game's own clips. Its first frame's script holds them still.
class InstructionsGraphics : public Clip {
public:
    using Clip::Clip;

    /// Stops the clips of `picture`, and their own clips, at frame 1.
    static void holdStill(Clip& picture) { rewind(picture, 2); }

private:
    static void rewind(const Clip& holder, int depth) {
        for (const auto& node : holder.children()) {
            Clip* clip = node->asClip();
            if (!clip) continue;
            clip->gotoAndStop(1);
            if (depth > 1) rewind(*clip, depth - 1);
        }
    }
};

} // namespace com::app
