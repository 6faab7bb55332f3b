#pragma once

#include "platform/audio/Track.h"

#include <list>
#include <mutex>
#include <vector>

namespace platform {

/// Where the app's thread hands voices to the audio thread, which mixes them. Nothing is decoded until it pulls, nor
/// while it is silent, and the lock between the two is never held while decoding.
class Output {
public:
    std::atomic<double> volume = 1;

    void add(std::shared_ptr<Voice> voice);
    /// Tells it that `time` milliseconds have passed, so that it forgets the voices that have been heard out.
    void age(double time);
    void stopAll();

    void pull(std::span<float> samples, int rate);
    /// Drops the audio thread's place in every sound. Only while nothing pulls.
    void rejoin() { tracks_.clear(); }

private:
    struct Entry {
        std::shared_ptr<Voice> voice;
        double timeLeft;
    };

    void listAudibleVoices();
    /// Hands a stopped sound's track to a voice that takes it up again, in place of starting one afresh.
    void takeUpStoppedTracks();
    /// `heard` is false when nothing was added to the silence.
    void limit(std::span<float> samples, int rate, bool heard);

    std::mutex mutex_;
    std::vector<Entry> entries_;

    std::list<Track> tracks_;
    std::vector<std::shared_ptr<Voice>> waiting_;
    float limiterGain_ = 1;
};

} // namespace platform
