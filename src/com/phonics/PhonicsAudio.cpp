/*
 * Loads a sound file through the shared mixer, plays it and turns the playback position into a
 * phoneme unit. Both loaders go through load, whose outcome arrives later in loaded or in the
 * failure handler. Playback finishes in ended or stop, and only ended runs the owner's callback.
 */
#include "com/phonics/PhonicsAudio.h"

#include "com/game/GlimmetInterface.h"
#include "com/phonics/Words.h"

namespace com::phonics {
namespace {

constexpr double volume = 0.7;

std::string audioPath(const std::string& name) {
    return "../../audio/" + name + ".mp3";
}

} // namespace

PhonicsAudio::PhonicsAudio(game::GlimmetInterface& app) : app_(app) {
    app.registerListener(*this);
}

void PhonicsAudio::loadWord(std::string_view word, std::string_view voice, bool lipSync, bool autoPlay) {
    if (lipSync) soundFrames_ = Words().getPhonemes(word);
    load(audioPath(std::string(voice).append(word)), autoPlay);
    soundStarted = true;
}

void PhonicsAudio::loadCaption(std::string_view caption, bool autoPlay) {
    std::string name = lowerCase(caption);
    std::erase_if(name, [](char character) { return character == ' ' || character == '.'; });
    load(audioPath("captions/" + name), autoPlay);
}

void PhonicsAudio::load(const std::string& url, bool autoPlay) {
    autoPlay_ = autoPlay;
    loading_ = true;
    sound_.reset();
    // Without this, an earlier request could complete later and put its sound in place of the new
    // one.
    mixer().cancelLoads(this);
    const auto failed = [this, url](const std::string&) {
        loading_ = false;
        trace("Phonics Audio Error: " + url);
        loadFailed.emit();
    };
    mixer().load(url, this, std::bind_front(&PhonicsAudio::loaded, this), failed);
}

void PhonicsAudio::loaded(const Sound& sound) {
    loading_ = false;
    sound_ = sound;
    if (autoPlay_ && !app_.killed()) play();
}

void PhonicsAudio::play() {
    // During a load this only notes the wish, since sound_ stays empty until loaded stores it and
    // calls play.
    if (loading_) autoPlay_ = true;
    if (!sound_) return;
    channel_ = mixer().play(*sound_, {.volume = volume});
    channel_.complete().add(this, &PhonicsAudio::ended);
    // Copied because a later load empties sound_ while this playback may go on.
    playingLength_ = sound_->length();
    playing_ = true;
}

void PhonicsAudio::stop() {
    if (!playing_) return;
    channel_.stop();
    channel_ = {};
    playing_ = soundStarted = false;
}

void PhonicsAudio::ended() {
    channel_ = {};
    // Cleared before the callback, which may load the next word and set soundStarted again.
    playing_ = soundStarted = false;
    callback_.call();
}

std::optional<std::string> PhonicsAudio::getLipSyncFrame() const {
    if (!playing_) return std::nullopt;
    const auto index = spokenUnit(static_cast<int>(channel_.position()), static_cast<int>(playingLength_),
                                  static_cast<int>(soundFrames_.size()));
    if (!index) return std::nullopt;
    return soundFrames_[*index];
}

void PhonicsAudio::handleMessage(std::string_view message) {
    if (message != game::GlimmetInterface::KILL) return;
    mixer().cancelLoads(this);
    loading_ = false;
    stop();
}

// At 600 ms of a 1200 ms word with 4 units the margin is 500, so the index is 100 * 4 / 200 = 2.
std::optional<int> spokenUnit(int position, int length, int count) {
    const int margin = length >= 1000 ? 500 : 50;
    // A position that passes lies between the margins, so the divisor below is positive and the
    // result stays below count.
    if (count == 0 || position < margin || position >= length - margin) return std::nullopt;
    return (position - margin) * count / (length - 2 * margin);
}

} // namespace com::phonics
