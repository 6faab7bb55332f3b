#pragma once

#include "com/game/IGlimmetMessageListener.h"
#include "com/phonics/PhonemeTable.h"
#include "com/tools/Callback.h"

namespace com::game {
class GlimmetInterface;
}

namespace com::phonics {

/// Speaks words and captions from their sound files, and tells which unit of a word is being said, for a mouth to
/// follow.
class PhonicsAudio : public game::IGlimmetMessageListener, public Listener {
public:
    /// The voices, as their files' names begin.
    static constexpr std::string_view NARRATOR = "narrator_";
    static constexpr std::string_view MONSTER = "monster_";

    /// True from `loadWord` until the playback ends or is stopped. A failed load leaves it set.
    bool soundStarted = false;
    /// The file could not be read, so no end will come. For an owner that would otherwise wait for it.
    Signal<> loadFailed;

    explicit PhonicsAudio(game::GlimmetInterface& app);

    /// A load leaves an earlier playback sounding. One that completes after the interface's `kill` stays silent.
    void loadWord(std::string_view word, std::string_view voice, bool lipSync = false, bool autoPlay = false);
    void loadCaption(std::string_view caption, bool autoPlay = false);

    /// From the start; during a load, as soon as that completes. Does nothing after a failed load.
    void play();
    void stop();
    /// Called at the natural end of every playback.
    void setCallback(tools::Callback<> callback) { callback_ = std::move(callback); }

    /// The unit being spoken now, of the last word loaded with `lipSync`.
    std::optional<std::string> getLipSyncFrame() const;

    void handleMessage(std::string_view message) override;

private:
    void load(const std::string& url, bool autoPlay);
    void loaded(const Sound& sound);
    void ended();

    const game::GlimmetInterface& app_;
    tools::Callback<> callback_;
    std::optional<Sound> sound_;
    SoundChannel channel_;
    double playingLength_ = 0;
    Units soundFrames_;
    bool loading_ = false;
    bool playing_ = false;
    bool autoPlay_ = false;
};

/// Which of `count` units is being spoken at `position` in a word of `length`, both in milliseconds. The units share
/// the time evenly, but for a silent margin at either end.
std::optional<int> spokenUnit(int position, int length, int count);

} // namespace com::phonics
