#pragma once

#include "com/Platform.h"
#include "com/tools/Callback.h"

namespace com::sound {

class ISoundManagerItem;

/// Called with a sound's name when it has ended by itself; never for one that was stopped.
using SoundCallback = tools::Callback<std::string_view>;

/// Plays library sounds by name and keeps track of them, so that its owner can stop them or hear of their end. Once
/// it has been killed, everything but `kill` and `killed` throws.
class SoundManager {
public:
    SoundManager();
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    void kill();
    bool killed() const { return killed_; }

    /// Unless it loops, the sound plays `reps` times, or else often enough to fill `seconds`, or else once.
    /// Throws when the library has no such sound.
    void playSound(std::string_view name, bool looping = false, double volume = 1, SoundCallback callback = {},
                   int reps = -1, double seconds = 0);
    /// Plays one of `sounds` at random, under the name `label`. When looping it draws again after each.
    void playMultiSound(std::string_view label, bool looping, std::vector<std::string> sounds, double volume = 1,
                        SoundCallback callback = {});
    void setVolume(double volume);
    /// Stops every play of that name, or without a name every sound.
    void stopSound(std::optional<std::string_view> name = {});
    void stopLoopedSounds();
    /// Forgets the items that have ended. They call it themselves.
    void soundFinished();
    bool soundIsPlaying(std::string_view name) const;

private:
    void requireAlive() const;
    void stopWhere(const std::function<bool(const ISoundManagerItem&)>& condition);

    /// Oldest first.
    std::vector<std::unique_ptr<ISoundManagerItem>> soundList_;
    bool killed_ = false;
};

} // namespace com::sound
