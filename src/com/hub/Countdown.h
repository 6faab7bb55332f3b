#pragma once

#include "com/Platform.h"

namespace com::hub {

/// The frames left in a turn, with the dial that shows them and the warning that sounds in their last quarter.
class Countdown : public Listener {
public:
    /// A `fullTimer` of 0 greys the dial.
    Countdown(Clip& timer, int fullTimer, bool shown);

    bool limited() const { return fullTimer_ > 0; }
    int framesLeft() const { return gameTimer_; }

    /// A frame that counts.
    void count();
    /// A frame that does not.
    void hold();
    /// One frame of the dial's return to full, between turns.
    void windBack();

private:
    void loopTimerSound();

    Clip& timer_;
    Clip& timerAnim_;
    int fullTimer_;
    int gameTimer_;
    bool loopingTimer_ = false;
    SoundChannel loopChannel_;
};

} // namespace com::hub
