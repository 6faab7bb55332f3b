#include "platform/audio/Output.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// How far the speaker may lag the clock, in milliseconds, and still play a sound from its first sample to its last.
constexpr double longestLag = 250;

constexpr float ceiling = 0.99F;
constexpr float limiterRecoverySeconds = 0.2F;

} // namespace

void Output::add(std::shared_ptr<Voice> voice) {
    const double timeLeft = voice->end - voice->start + longestLag;
    const std::scoped_lock lock(mutex_);
    entries_.push_back({std::move(voice), timeLeft});
}

void Output::age(double time) {
    const std::scoped_lock lock(mutex_);
    for (Entry& entry : entries_) entry.timeLeft -= time;
    std::erase_if(entries_, [](const Entry& entry) { return entry.timeLeft <= 0 || entry.voice->stopped; });
}

void Output::stopAll() {
    const std::scoped_lock lock(mutex_);
    entries_.clear();
}

void Output::listAudibleVoices() {
    // Into the same list each time, so that the audio thread does not allocate as it goes.
    waiting_.clear();
    const std::scoped_lock lock(mutex_);
    for (const Entry& entry : entries_)
        if (!entry.voice->stopped) waiting_.push_back(entry.voice);
}

void Output::pull(std::span<float> samples, int rate) {
    std::ranges::fill(samples, 0.0F);
    listAudibleVoices();
    takeUpStoppedTracks();
    bool heard = false;
    tracks_.remove_if([&](Track& track) {
        const bool goesOn =
            std::erase_if(waiting_, [&](const auto& voice) { return voice.get() == &track.voice(); }) > 0;
        heard |= track.addTo(samples, goesOn ? volume.load() : 0);
        return !goesOn;
    });
    for (const auto& voice : waiting_) {
        const double elapsed = voice->elapsed;
        heard |= tracks_.emplace_back(voice, elapsed > longestLag ? elapsed : 0, rate).addTo(samples, volume);
    }
    waiting_.clear();
    limit(samples, rate, heard);
}

void Output::takeUpStoppedTracks() {
    const auto listed = [&](const Voice& voice) {
        return std::ranges::any_of(waiting_, [&](const auto& waiting) { return waiting.get() == &voice; });
    };
    const auto played = [&](const Voice& voice) {
        return std::ranges::any_of(tracks_, [&](const Track& track) { return &track.voice() == &voice; });
    };
    for (Track& track : tracks_) {
        if (listed(track.voice())) continue;
        const auto next = std::ranges::find_if(
            waiting_, [&](const auto& voice) { return !played(*voice) && track.isTakenUpBy(*voice); });
        if (next != waiting_.end()) track.continueAs(*next);
    }
}

// Turns the whole mix down at once when it would clip, and lets it back up slowly.
void Output::limit(std::span<float> samples, int rate, bool heard) {
    const float recovery = 1 / (limiterRecoverySeconds * static_cast<float>(rate));
    if (!heard) {
        // Silence only lets it back up, as each of its frames would.
        const double frames = static_cast<double>(samples.size() / 2);
        limiterGain_ = 1 - (1 - limiterGain_) * static_cast<float>(std::pow(1 - recovery, frames));
        return;
    }
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        const float peak = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
        limiterGain_ += (1 - limiterGain_) * recovery;
        if (peak * limiterGain_ > ceiling) limiterGain_ = ceiling / peak;
        samples[i] *= limiterGain_;
        samples[i + 1] *= limiterGain_;
    }
}

} // namespace platform
