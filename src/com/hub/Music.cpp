#include "com/hub/Music.h"

#include "com/tools/Tools.h"

#include <cmath>

namespace com::hub {

using tools::Tools;

namespace {

constexpr int tuneCount = 6;
constexpr int openingTune = 5;
constexpr int framesBetweenTunes = 24;
/// Far more than anyone stays in the menu; after them the tune starts again.
constexpr int seamlessRepeats = 1000;

} // namespace

void Music::playMenuMusic() {
    stop();
    musicSnd_ = "StartMusic";
    replayMusic();
}

void Music::playRunMusic() {
    stop();
    currentMusic_ = openingTune;
    musicSnd_ = numbered("Tune", currentMusic_);
    play(currentVolume_, &Music::changeMusic);
}

void Music::stop() {
    musicChannel_.stop();
    musicSnd_.clear();
    waitForMusicChange_ = -1;
    currentVolume_ = 1;
}

void Music::play(double volume, void (Music::*whenOver)(), double start, int plays) {
    musicChannel_ = mixer().play(musicSnd_, {.start = start, .plays = plays, .volume = musicOn_ ? volume : 0});
    musicChannel_.complete().add(this, whenOver);
}

// Repeated within one playing, so that the loop has no seam; starting it afresh when it ends would leave a gap of a
// speaker buffer at each join.
void Music::replayMusic() {
    play(1, &Music::replayMusic, 0, seamlessRepeats);
}

void Music::changeMusic() {
    waitForMusicChange_ = framesBetweenTunes;
}

void Music::update(bool gameOver) {
    if (waitForMusicChange_ > -1 && --waitForMusicChange_ == 0) newSong(!gameOver);
}

void Music::newSong(bool audible) {
    const int last = currentMusic_;
    while (currentMusic_ == last) currentMusic_ = Tools::rand(tuneCount);
    musicSnd_ = numbered("Tune", currentMusic_);
    if (audible) play(currentVolume_, &Music::changeMusic);
}

void Music::stopOtherSounds() {
    // Between two tunes there is nothing to take up, and doing so could leave two playing at once.
    const bool wasPlaying = musicChannel_.playing();
    const double position = std::floor(musicChannel_.position());
    mixer().stopAll();
    if (wasPlaying) play(currentVolume_, &Music::changeMusic, position);
}

void Music::changeVolume(double vol) {
    if (vol != 0) currentVolume_ = vol;
    if (musicOn_ || vol == 0) musicChannel_.setVolume(vol);
}

void Music::toggleMusic() {
    mixer().play("Click");
    musicOn_ = !musicOn_;
    changeVolume(musicOn_ ? currentVolume_ : 0);
    switched_.emit();
}

void Music::wireButton(Clip& button) {
    const auto showState = [this, &button] { button.child("icon").gotoAndStop(musicOn_ ? 1 : 2); };
    showState();
    switched_.remove(&button);
    switched_.add(&button, showState);
    button.select.add(this, &Music::toggleMusic);
}

} // namespace com::hub
