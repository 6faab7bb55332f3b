#pragma once

#include "com/Platform.h"

namespace com::hub {

/// The menu's looping music and a run's changing tunes, with the switch that silences both.
class Music : public Listener {
public:
    /// While an activity or a prize has the child's ear.
    static constexpr double duckedVolume = 0.25;

    void playMenuMusic();
    void playRunMusic();
    void stop();
    /// One frame of a run. After a game over the last tune is left to end.
    void update(bool gameOver);
    /// Stops every sound in the app, and takes the music up again where it was.
    void stopOtherSounds();

    double currentVolume() const { return currentVolume_; }
    /// 0 silences without forgetting the volume. While the music is off, a volume is only remembered.
    void changeVolume(double vol);

    bool musicOn() const { return musicOn_; }
    void toggleMusic();
    /// Makes a button switch the music, and keeps its `icon` up to date for as long as it lives.
    void wireButton(Clip& button);

private:
    void play(double volume, void (Music::*whenOver)(), double start = 0, int plays = 1);
    void replayMusic();
    void changeMusic();
    void newSong(bool audible);

    Signal<> switched_;
    std::string musicSnd_;
    SoundChannel musicChannel_;
    int currentMusic_ = 0;
    double currentVolume_ = 1;
    bool musicOn_ = true;
    int waitForMusicChange_ = -1;
};

} // namespace com::hub
