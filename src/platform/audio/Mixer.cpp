/*
 * Looks sounds up in one folder, plays them and tells when they end, by a clock that moves only in
 * `advanceTo`. `play` lists a `Playback` here, where its end is reckoned, and hands that
 * playback's voice to the output, from which `pull` mixes. `load` only queues a request:
 * `advanceTo` first tells the ends that are due and then serves the loads. Handlers may play,
 * stop, load or cancel, so both delivering loops bear changes to the lists they work from.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/Output.h"
#include "platform/base/Trace.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

namespace platform {

struct Mixer::Load {
    std::string path;
    const Listener* owner;
    Listener::Watch life;
    std::function<void(Sound)> onLoaded;
    std::function<void(std::string)> onError;
};

Mixer::Mixer(std::string soundsFolder) : folder_(std::move(soundsFolder)), output_(std::make_unique<Output>()) {}

Mixer::~Mixer() {
    // Channels may outlive the mixer, and without this they would go on saying that they play.
    stopAll();
}

std::string Mixer::pathOf(std::string_view name) const {
    return folder_ + '/' + std::string(name) + ".mp3";
}

bool Mixer::has(std::string_view name) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(pathOf(name), ignored);
}

Sound Mixer::sound(std::string_view name) const {
    // A name that failed once stays silent for this mixer's life, even if its file turns up later.
    if (const auto known = unreadable_.find(name); known != unreadable_.end()) return known->second;
    try {
        return Sound(Recording::read(pathOf(name)));
    } catch (const Error& error) {
        report(error.what());
        // The empty path is what `play` knows silence by.
        const Sound silence(std::make_shared<const Recording>(Recording{{}, std::string(name), {}, silenceLength}));
        return unreadable_.emplace(name, silence).first->second;
    }
}

void Mixer::load(std::string_view relativePath, const Listener* owner, std::function<void(Sound)> onLoaded,
                 std::function<void(std::string)> onError) {
    // Normalised, so that `a/../b.mp3` and `b.mp3` share one measurement and one report.
    const auto path = (std::filesystem::path(folder_) / relativePath).lexically_normal();
    loads_.push_back(
        std::make_shared<Load>(Load{path, owner, owner->watch(), std::move(onLoaded), std::move(onError)}));
}

void Mixer::cancelLoads(const Listener* owner) {
    // Only the watch is let go. `deliverLoads` counts the list before it starts, so taking entries
    // out from within a handler would leave it reaching for loads that are gone.
    for (const auto& load : loads_)
        if (load->owner == owner) load->life.reset();
}

SoundChannel Mixer::play(const Sound& sound, PlayOptions options) {
    const auto playback = std::make_shared<Playback>();
    playback->beganAt = now_;
    playback->playing = true;
    playback->voice->recording = sound.recording_;
    playback->voice->start = options.start > 0 ? std::min(options.start, sound.length()) : 0;
    // With a length of 2000, a start of 500 and 3 plays, the end is 6000 and the sound lasts 5500.
    playback->voice->end = sound.length() * std::max(options.plays, 1);

    SoundChannel channel(playback);
    channel.setVolume(options.volume);
    channel.setPan(options.pan);
    playbacks_.push_back(playback);
    // Silence keeps its time, but nobody hears it.
    if (sound.recording_->path.empty()) return channel;
    // Not before the voice is filled in: from here on the audio thread may read it, and its
    // recording, start and end are not atomic.
    output_->add(playback->voice);
    started.emit(sound);
    return channel;
}

SoundChannel Mixer::play(std::string_view name, PlayOptions options) {
    return play(sound(name), options);
}

void Mixer::stopAll() {
    for (const auto& playback : std::exchange(playbacks_, {})) playback->stop();
    output_->stopAll();
}

bool Mixer::audible() const {
    return volume() > 0 && std::ranges::any_of(playbacks_, [](const auto& playback) {
               return playback->playing && playback->voice->volume > 0;
           });
}

double Mixer::volume() const {
    return output_->volume;
}

void Mixer::setVolume(double volume) {
    output_->volume = std::isfinite(volume) ? std::max(volume, 0.0) : 0;
}

void Mixer::advanceTo(double now) {
    now = std::max(now, now_);
    output_->age(now - now_);
    now_ = now;
    for (const auto& playback : playbacks_)
        if (playback->playing) playback->voice->elapsed = now_ - playback->beganAt;
    deliverEnds();
    deliverLoads();
}

void Mixer::deliverEnds() {
    std::vector<std::shared_ptr<Playback>> due;
    for (const auto& playback : playbacks_)
        if (playback->endsAt() <= now_) due.push_back(playback);
    // One long step may pass several ends: those at 400 and 900 are told in that order, whichever
    // was played first.
    std::ranges::stable_sort(due, {}, &Playback::endsAt);
    for (const auto& playback : due) {
        // An earlier handler may have stopped this one, whose end is then not told.
        if (!std::exchange(playback->playing, false)) continue;
        playback->complete.emit();
        playback->complete.clear();
    }
    std::erase_if(playbacks_, [](const auto& playback) { return !playback->playing; });
}

void Mixer::deliverLoads() {
    // Each stays listed until its turn, so that an earlier handler can still cancel it.
    for (std::size_t due = loads_.size(); due > 0; --due) {
        const auto load = loads_.front();
        loads_.erase(loads_.begin());
        if (load->life.expired()) continue;
        // Kept outside the `try`, as the call to `onLoaded` is, so that an error from that handler
        // is never taken for an unreadable file.
        std::shared_ptr<const Recording> recording;
        try {
            recording = Recording::read(load->path);
        } catch (const Error& error) {
            // Not a failure: whoever asked decides what a missing file means. A grown-up still hears of it, once.
            if (unreadableFiles_.insert(load->path).second) tell(error.what());
            guarded([&] { load->onError(error.what()); });
        }
        if (recording) guarded([&] { load->onLoaded(Sound(recording)); });
    }
}

std::optional<double> Mixer::nextEventAt() const {
    if (!loads_.empty()) return now_;
    std::optional<double> next;
    for (const auto& playback : playbacks_)
        if (playback->playing && (!next || playback->endsAt() < *next)) next = playback->endsAt();
    return next;
}

void Mixer::pull(std::span<float> samples) {
    output_->pull(samples, sampleRate);
}

void Mixer::rejoin() {
    output_->rejoin();
}

} // namespace platform
