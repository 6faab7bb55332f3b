#pragma once

#include "com/app/ScreenGeometry.h"

namespace com::hub {

/// What stands round the play area: the scores and lives at the top and the controls at the bottom, which slide in
/// and out. It refers to children of the play frame, so it must not outlast the visit.
class PlayDisplay {
public:
    PlayDisplay(Clip& root, const app::ScreenGeometry& screen);

    Clip& boxClip;
    Clip& timer;

    /// Moves everything to the edges of the screen, and the scores `scoresInset` further in.
    void layOut(const app::ScreenGeometry& screen, double scoresInset = 0);
    /// One frame of sliding.
    void slide(bool showInterface, bool showHUD);
    void showRepeatControl() { repeatControl_.show(); }
    /// Leaves only the back and music buttons on the strip, or brings the others back.
    void setPlayForm(bool playForm);
    /// Stands the music button above the back button, for an activity that needs the room beside it.
    void stackMusicButton(bool stacked);
    /// Puts the control strip back as the menu has it.
    void restoreControls();

    void changeBackground();
    void showScores(int runStars, int best, int wallet);
    void twinkleStar() { screenScores_.child("star").play(); }

    void hideLives() { lifeDisplay_.hide(); }
    /// Each takes the number of lives there are now.
    void loseLife(int lives);
    void regainLife(int lives);

    Signal<Clip&>& repeatPressed() { return repeatControl_.child("audioButton").select; }
    Signal<Clip&>& pausePressed() { return pauseButton_.select; }
    /// Also shows it as not paused.
    void offerPause(bool offered);
    /// Returns whether the button now shows that play is paused.
    bool togglePause();

private:
    void setScoreDigits(int num, std::string_view mc);
    void moveTop(double y);

    Clip& bg_;
    Clip& menuControls_;
    Clip& repeatControl_;
    Clip& pauseButton_;
    Clip& lifeDisplay_;
    Clip& screenScores_;
    Clip& starDisplay_;
    Point defaultAudio_;
};

} // namespace com::hub
