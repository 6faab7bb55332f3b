#pragma once

#include "platform/audio/Sound.h"

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string_view>

namespace platform {

class Output;

/// Finds and plays sounds. A sound ends by the app's clock and its file's length, so play never waits on an audio
/// device; with none pulling samples, nothing is ever decoded.
class Mixer {
public:
    /// Of what `pull` gives, in frames a second.
    static constexpr int sampleRate = 44100;

    explicit Mixer(std::string soundsFolder);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// How long a sound lasts whose file cannot be read.
    static constexpr double silenceLength = 500;

    bool has(std::string_view name) const;
    /// The library sound of that name. One whose file is missing or damaged is reported once, and plays as silence
    /// that ends as a sound does, so that nothing waits on it in vain.
    Sound sound(std::string_view name) const;
    /// Reads a file by its path from the sounds folder. One of the two handlers runs at the next `advanceTo`,
    /// unless `owner` has ended or cancelled its loads by then.
    void load(std::string_view relativePath, const Listener* owner, std::function<void(Sound)> onLoaded,
              std::function<void(std::string)> onError);
    void cancelLoads(const Listener* owner);

    SoundChannel play(const Sound& sound, PlayOptions options = {});
    SoundChannel play(std::string_view name, PlayOptions options = {});
    void stopAll();

    /// Whether anything playing would be heard: a sound at a volume above nothing, with the mixer's own above nothing.
    bool audible() const;
    /// Scales every sound.
    double volume() const;
    void setVolume(double volume);
    /// Whether the app's sound mixes with other programs' and does not silence them. On a desktop it always does.
    bool ambient() const { return ambient_; }
    void setAmbient(bool ambient = true) { ambient_ = ambient; }

    /// Moves the clock on to `now`, in milliseconds, and delivers the loads and the ends that are due.
    void advanceTo(double now);
    /// When `advanceTo` next has something to deliver.
    std::optional<double> nextEventAt() const;

    /// Fills `samples` (left and right in turn) with the mix. The only call that the audio thread may make.
    void pull(std::span<float> samples);
    /// After a spell without pulls, makes the next one take up each sound where the clock has got to.
    /// Only while nothing pulls.
    void rejoin();

    Signal<const Sound&> started;

private:
    struct Load;
    std::string pathOf(std::string_view name) const;
    void deliverLoads();
    void deliverEnds();

    std::string folder_;
    /// The sounds that could not be read, each reported once, by name.
    mutable std::map<std::string, Sound, std::less<>> unreadable_;
    /// The files asked for by path that could not be read, each told of once; whoever asked is told every time.
    std::set<std::string> unreadableFiles_;
    double now_ = 0;
    bool ambient_ = false;
    std::vector<std::shared_ptr<Load>> loads_;
    std::vector<std::shared_ptr<Playback>> playbacks_;
    std::unique_ptr<Output> output_;
};

} // namespace platform
