#pragma once

#include "platform/base/Signal.h"

#include <span>

namespace platform {

struct MicrophoneSettings {
    /// From 0 (deaf) to 100. At 50 the input is taken as it comes, and each 10 more doubles it.
    int gain = 50;
    /// Samples a second.
    int rate = 11025;
    /// Wishes that a device may not be able to grant. A desktop grants neither.
    bool echoSuppression = false;
    bool loopBack = false;
    /// Levels below `silenceLevel` read as 0, except for `silenceTimeout` milliseconds after a louder one.
    int silenceLevel = 0;
    double silenceTimeout = 1000;
};

/// The device's microphone. It records only while `sampleData` has a listener, and keeps nothing but the level.
class Microphone {
public:
    /// About how much sound a batch holds, in milliseconds.
    static constexpr double batchLength = 1000.0 / 12;

    MicrophoneSettings settings;
    /// A batch of sound has arrived, and `activityLevel` is its loudness.
    Signal<> sampleData;

    /// From 0 to 100.
    int activityLevel() const { return activityLevel_; }

    /// For the device: delivers a batch of samples, each from -1 to 1.
    void hear(std::span<const float> samples);
    /// For the device: delivers a batch of which only the level, after the gain, is known.
    void hearLevel(int level, double length = batchLength);

private:
    int activityLevel_ = 0;
    double timeToSilence_ = 0;
};

} // namespace platform
