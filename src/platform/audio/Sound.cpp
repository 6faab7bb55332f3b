/*
 * Reads out what is known of a sound and steers one playing of it. Channels keep no state of their
 * own: they work on the `Playback` that they share with the mixer, and volume, pan and stopping
 * reach the audio thread through its voice's atomics.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/Playback.h"

#include <algorithm>
#include <cmath>

namespace platform {

Sound::Sound(std::shared_ptr<const Recording> recording) : recording_(std::move(recording)) {}

const std::string& Sound::name() const {
    return recording_->name;
}

const std::string& Sound::words() const {
    return recording_->words;
}

double Sound::length() const {
    return recording_->length;
}

void Playback::stop() {
    playing = false;
    voice->stopped = true;
    complete.clear();
}

// A playback of its own, which no mixer lists, spares the other methods a null check.
SoundChannel::SoundChannel() : playback_(std::make_shared<Playback>()) {}
SoundChannel::SoundChannel(std::shared_ptr<Playback> playback) : playback_(std::move(playback)) {}

void SoundChannel::stop() const {
    playback_->stop();
}

bool SoundChannel::playing() const {
    return playback_->playing;
}

double SoundChannel::position() const {
    const Voice& voice = *playback_->voice;
    if (!voice.recording) return 0;
    const double reached = voice.start + voice.elapsed;
    // A start of 500 and 3700 elapsed make 4200, which is 200 into the third play of a 2000 sound.
    // At the very end `fmod` would give 0, so the full length is given instead.
    return reached >= voice.end ? voice.recording->length : std::fmod(reached, voice.recording->length);
}

double SoundChannel::volume() const {
    return playback_->voice->volume;
}

void SoundChannel::setVolume(double volume) const {
    playback_->voice->volume = std::isfinite(volume) ? std::max(volume, 0.0) : 0;
}

double SoundChannel::pan() const {
    return playback_->voice->pan;
}

void SoundChannel::setPan(double pan) const {
    playback_->voice->pan = std::isnan(pan) ? 0 : std::clamp(pan, -1.0, 1.0);
}

Signal<>& SoundChannel::complete() const {
    return playback_->complete;
}

} // namespace platform
