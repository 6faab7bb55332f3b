#pragma once

#include "platform/audio/Recording.h"
#include "platform/base/Signal.h"

#include <atomic>

namespace platform {

/// The part of a playback that the audio thread may read.
struct Voice {
    std::shared_ptr<const Recording> recording;
    /// Where it starts and ends, in milliseconds along the sound laid end to end with its repeats.
    double start = 0;
    double end = 0;

    /// Milliseconds since it began, by the app's clock.
    std::atomic<double> elapsed = 0;
    std::atomic<double> volume = 1;
    std::atomic<double> pan = 0;
    std::atomic<bool> stopped = false;
};

/// One playing of a sound, shared by the mixer and the channels that refer to it.
struct Playback {
    std::shared_ptr<Voice> voice = std::make_shared<Voice>();
    double beganAt = 0;
    bool playing = false;
    Signal<> complete;

    double endsAt() const { return beganAt + (voice->end - voice->start); }
    void stop();
};

} // namespace platform
