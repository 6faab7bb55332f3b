#pragma once

#include "com/Platform.h"
#include "com/sound/SoundManager.h"

namespace com::sound {

/// One entry in a sound manager's list.
class ISoundManagerItem {
public:
    virtual ~ISoundManagerItem() = default;

    virtual void kill() = 0;
    virtual void setVolume(double volume) = 0;
    virtual void stopSound() = 0;
    virtual const std::string& getSoundName() const = 0;
    virtual bool isPlaying() const = 0;
    virtual bool isLooping() const = 0;
};

/// The volume comes with the request, so that a quiet sound never starts loud.
struct SoundRequest {
    std::string soundName;
    bool looping = false;
    double volume = 1;
    SoundCallback callback;
};

/// What both kinds of item share: a channel, and what happens when it ends.
class ChannelItem : public ISoundManagerItem, public Listener {
public:
    void kill() override;
    void setVolume(double volume) override;
    void stopSound() override { channel_.stop(); }
    const std::string& getSoundName() const override { return request_.soundName; }
    bool isPlaying() const override { return playing_; }
    bool isLooping() const override { return request_.looping; }

protected:
    ChannelItem(SoundManager& manager, SoundRequest request) : manager_(manager), request_(std::move(request)) {}

    void start(const Sound& sound, int plays);

private:
    /// Starts the next round of a looping item.
    virtual void playAgain() = 0;
    void ended();

    SoundManager& manager_;
    SoundRequest request_;
    SoundChannel channel_;
    bool playing_ = true;
};

/// Plays one library sound.
class SoundManagerItem final : public ChannelItem {
public:
    SoundManagerItem(SoundManager& manager, SoundRequest request, int reps, double seconds);

private:
    void playAgain() override;
    int playsFor(int reps, double seconds) const;

    Sound sound_;
};

/// Plays a random one of several library sounds; its own name is only a label.
class SoundManagerMultiItem final : public ChannelItem {
public:
    SoundManagerMultiItem(SoundManager& manager, SoundRequest request, std::vector<std::string> sounds);

private:
    void playAgain() override;

    std::vector<std::string> sounds_;
};

} // namespace com::sound
