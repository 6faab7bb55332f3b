/*
 * Runs the entries of the manager's list: each starts a sound on a mixer channel and listens for
 * its end. A looping item then starts another round, while any other reports to the manager and
 * runs its callback. A round is either one fixed sound with a play count or a single play of a
 * randomly drawn one.
 */
#include "com/sound/SoundManagerItem.h"

#include "com/tools/Tools.h"

#include <cmath>

namespace com::sound {
namespace {

constexpr int endless = 99'999'999;

} // namespace

void ChannelItem::kill() {
    stopSound();
    channel_ = {};
}

void ChannelItem::setVolume(double volume) {
    // Kept as well as applied, because the next round starts with the volume in the request.
    request_.volume = volume;
    channel_.setVolume(volume);
}

void ChannelItem::start(const Sound& sound, int plays) {
    channel_ = mixer().play(sound, {.plays = plays, .volume = request_.volume});
    channel_.complete().add(this, &ChannelItem::ended);
}

void ChannelItem::ended() {
    if (isLooping()) return playAgain();
    // Must come before soundFinished, which removes only items that no longer play.
    playing_ = false;
    // The manager destroys this item before the callback runs.
    const SoundRequest finished = request_;
    manager_.soundFinished();
    finished.callback.call(finished.soundName);
}

// The name is read from the base, as the request has already been moved into it.
SoundManagerItem::SoundManagerItem(SoundManager& manager, SoundRequest request, int reps, double seconds)
    : ChannelItem(manager, std::move(request)), sound_(mixer().sound(getSoundName())) {
    start(sound_, playsFor(reps, seconds));
}

void SoundManagerItem::playAgain() {
    start(sound_, endless);
}

// To fill 5 seconds with a 2000 ms sound, 2.5 is rounded up to 3 plays; the cap keeps the
// conversion within int.
int SoundManagerItem::playsFor(int reps, double seconds) const {
    if (isLooping()) return endless;
    if (reps > 0) return reps;
    if (seconds > 0) return static_cast<int>(std::min<double>(std::ceil(seconds * 1000 / sound_.length()), endless));
    return 1;
}

SoundManagerMultiItem::SoundManagerMultiItem(SoundManager& manager, SoundRequest request,
                                             std::vector<std::string> sounds)
    : ChannelItem(manager, std::move(request)), sounds_(std::move(sounds)) {
    if (sounds_.empty()) throw Error('"' + getSoundName() + "\" has no sounds to choose from");
    playAgain();
}

void SoundManagerMultiItem::playAgain() {
    start(mixer().sound(sounds_[tools::Tools::rand(static_cast<int>(sounds_.size()))]), 1);
}

} // namespace com::sound
