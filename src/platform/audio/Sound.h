#pragma once

#include "platform/base/Signal.h"

#include <memory>
#include <string>

namespace platform {

struct Playback;
struct Recording;

/// A sound file that is known to be playable. It is cheap to copy; the mixer makes and plays it.
class Sound {
public:
    /// The file's name without its folder and extension.
    const std::string& name() const;
    /// What is said in it (the file's title tag), or nothing.
    const std::string& words() const;
    /// In milliseconds.
    double length() const;

private:
    friend class Mixer;
    explicit Sound(std::shared_ptr<const Recording> recording);

    std::shared_ptr<const Recording> recording_;
};

struct PlayOptions {
    /// Milliseconds into the sound. Repeats start from its beginning.
    double start = 0;
    /// How many times it is played; less than one counts as one.
    int plays = 1;
    double volume = 1;
    /// From -1 (left) to 1 (right).
    double pan = 0;
};

/// A handle on one playing of a sound. Dropping it does not stop the sound, and one made empty does nothing.
class SoundChannel {
public:
    SoundChannel();

    void stop() const;
    bool playing() const;
    /// Milliseconds into the sound; it stays where the sound stopped or ended.
    double position() const;

    double volume() const;
    void setVolume(double volume) const;
    double pan() const;
    void setPan(double pan) const;

    /// The sound has reached its end by itself. Never emitted for one that was stopped.
    Signal<>& complete() const;

private:
    friend class Mixer;
    explicit SoundChannel(std::shared_ptr<Playback> playback);

    std::shared_ptr<Playback> playback_;
};

} // namespace platform
