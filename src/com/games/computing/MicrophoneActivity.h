#pragma once

#include "com/games/Activity.h"

namespace com::games {

/// An activity played by making a noise, with a meter `soundBar`. It has no spoken instruction and no wrong answer.
/// Without a microphone the meter stays empty and the countdown ends the turn.
class MicrophoneActivity : public Activity {
protected:
    explicit MicrophoneActivity(const Symbol& symbol) : Activity(symbol) {}

    /// Empties the meter and listens until the turn is answered or killed.
    void listen(int gain, int silenceLevel);

    Clip& soundBar = child("soundBar");

private:
    /// A batch of sound, as loud as this from 0 to 100.
    virtual void onSampleData(int activityLevel) = 0;
    void disableInput() final;
};

} // namespace com::games
