/*
 * Shows a level rising by uncovering it: the full level is drawn at once, and a paper-coloured
 * cover over it shrinks to nothing.
 */
#include "art/computing/SoundMeter.h"

#include "art/things/Effects.h"

namespace art {

Symbol soundMeter(int frames) {
    constexpr double bottom = -44;
    constexpr double height = 250;
    constexpr Pose top = at(0, -320);
    // The cover hangs from its top edge at -44 - 250 = -294, so it shrinks upwards from the
    // bottom.
    return Symbol()
        .stopAt(1)
        .place("computing/sound-meter#level")
        .place(box({-22, 0, 44, height}, colour::paper), at(0, bottom - height),
               keys({{1, Pose{}}, {frames, Pose{}.stretched(1, 0), Ease::Linear}}))
        .place("computing/sound-meter#tube")
        .place(swaying("things/effects#star", 8), top.scaled(1.5), grow(frames - 1, frames, 1.3))
        .place(effects::sparkles(), top, on(frames));
}

} // namespace art
