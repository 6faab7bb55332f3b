/*
 * Holds a clip's contents still between beats. On each stage frame a new beat restarts what was
 * paused, and an unchanged beat pauses whatever is playing.
 */
#include "com/hub/SteadyClip.h"

#include "com/hub/Levels.h"

#include <cmath>
#include <utility>

namespace com::hub {
namespace {

/// Ticks fall on whole multiples of a frame's length, which in milliseconds is seldom a whole number.
constexpr double roundingSlack = 1e-6;

// At twelve frames a second the first tick, at 83.33 ms, may come out as 0.9999999 beats; the
// slack lifts it past 1 before the floor.
long long beatNow() {
    return std::llround(std::floor(runtime().now() * playFrameRate / 1000 + roundingSlack));
}

} // namespace

SteadyClip::SteadyClip(const Symbol& symbol) : Clip(symbol), beat_(beatNow()) {
    stage().enterFrame.add(this, &SteadyClip::paceNextTick);
}

void SteadyClip::paceNextTick() {
    const long long beat = beatNow();
    if (beat != beat_) {
        beat_ = beat;
        resume();
    } else {
        pause(*this);
    }
}

// Clips already stopped are not listed, so `resume` leaves them still.
void SteadyClip::pause(Clip& clip) {
    if (clip.playing() && clip.totalFrames() > 1) {
        clip.stop();
        paused_.push_back(clip.weak_from_this());
    }
    for (const auto& node : clip.children())
        if (Clip* inner = node->asClip()) pause(*inner);
}

void SteadyClip::resume() {
    for (const auto& paused : std::exchange(paused_, {}))
        if (const auto node = paused.lock()) node->asClip()->play();
}

} // namespace com::hub
