#pragma once

#include "com/games/Activity.h"

namespace com::games {

/// The cat beats a short rhythm on a drum, and the child taps the dog or the drum to beat it back. Every tap shakes a
/// tower, and the right rhythm brings it down. Tapping the cat plays the rhythm again.
class ICT_RepeatRhythm : public Activity {
public:
    // The frames of the cat and the dog.
    enum Drummer { Resting = 1, Ready, Striking, Celebrating, Celebrated = 11 };
    // The frames of the inner drum.
    enum Drum { Still = 1, StruckByCat, StruckByDog };
    static constexpr int towerKinds = 5;
    /// A tower's frames 2 to this are its wobble. "collapse" starts on this frame too.
    static constexpr int wobbleEnd = 5;

    /// The frame of each beat, from 0.
    using Rhythm = std::vector<int>;

    static Rhythm drawRhythm(int level);

    explicit ICT_RepeatRhythm(const Symbol& symbol);

    bool getTimerEnabled() const override { return timerEnabled_; }

private:
    enum class State { Wait, Play, Repeat, Collapse, Right, Over };

    void generateQuestion() override;
    void update() override;
    void disableInput() override;

    void arm();
    void startDemonstration();
    void demonstrate();
    void repeatClick();
    void dogClick();
    void followAttempt();
    void wobble();
    void judge();
    void followCollapse();
    void endCelebration();
    void showDrum(Drum frame);
    Clip& tower() const { return child("tower.tower"); }
    int beats() const { return static_cast<int>(rhythm_.size()); }

    Clip& cat_ = child("cat");
    Clip& dog_ = child("dog");
    Clip& drum_ = child("drum");
    State gameState_ = State::Wait;
    Rhythm rhythm_;
    /// Frames since the first beat, of the cat or of the child.
    int counter_ = 0;
    /// The beat expected next.
    int curNote_ = 0;
    /// Catches up with `curNote_`, by one on each frame without a tap.
    int processedNotes_ = 0;
    bool failed_ = false;
    /// A tap has come since the last frame.
    bool isDown_ = false;
    /// The taps are off for good.
    bool dontRepeat_ = false;
    bool timerEnabled_ = false;
};

} // namespace com::games
