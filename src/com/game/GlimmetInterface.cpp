/*
 * Passes the hub's messages to one activity and keeps the result that comes back. A message goes
 * to the handler, then to the listeners, and only then can it end the turn or start the
 * instruction. Once `kill` has run, the message and report methods find `killed()` true and do
 * nothing.
 */
#include "com/game/GlimmetInterface.h"

#include "com/game/GlimmetSettings.h"

namespace com::game {

GlimmetInterface::GlimmetInterface(tools::Callback<std::string_view> handler, std::string audio, bool autoPlay)
    : callback_(std::move(handler)), audio_(std::move(audio)), autoPlayAudio_(autoPlay) {}

int GlimmetInterface::getSetting(int id) const {
    // A negative id wraps to a huge index, so it fails both range checks and yields 0.
    const auto index = static_cast<std::size_t>(id);
    if (index < settings_.size()) return settings_[index];
    return index < GlimmetSettings::DEFAULTSETTINGS.size() ? GlimmetSettings::DEFAULTSETTINGS[index] - '0' : 0;
}

void GlimmetInterface::playResponse(bool correct) {
    if (killed()) return;
    playRes = correct ? right : wrong;
    endTimer = true;
}

void GlimmetInterface::complete(bool correct) {
    if (!killed()) playingGame = correct ? right : wrong;
}

void GlimmetInterface::test(int level, bool whiteboardMode, std::string_view category) {
    if (killed()) return;
    testing_ = true;
    level_ = level;
    whiteboardMode_ = whiteboardMode;
    category_ = category;
    // The level and category are stored before this call, because the handler may read them while
    // it draws the question.
    handleAppMessage(INIT);
    playingGame = undecided;
    playRes = undecided;
    endTimer = false;
}

void GlimmetInterface::repeatAudio() {
    if (audio_.empty()) throw Error("the activity has no instruction to repeat");
    stopRepeat();
    soundManager_.playSound(audio_, false, 1, audioCallback_);
}

void GlimmetInterface::stopRepeat() {
    if (!killed()) soundManager_.stopSound(audio_);
}

void GlimmetInterface::kill() {
    soundManager_.kill();
    app_ = nullptr;
    // Set directly, because `complete` ignores reports once the sound manager is killed.
    playingGame = wrong;
}

void GlimmetInterface::handleAppMessage(std::string_view message) {
    if (killed()) return;
    callback_.call(message);
    // By index, because a listener may register another.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->handleMessage(message);
    if (message == KILL) kill();
    const bool speaks = message == START || message == REPEATAUDIO;
    // Tested last, so a handler that calls `setAudio` on "start" has its new sound played, and one
    // that calls `kill` does not make `repeatAudio` throw.
    if (speaks && autoPlayAudio_ && !audio_.empty() && !killed()) repeatAudio();
}

} // namespace com::game
