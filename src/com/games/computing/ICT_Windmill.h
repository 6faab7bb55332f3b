#pragma once

#include "com/games/computing/MicrophoneActivity.h"

namespace com::games {

/// Blowing into the microphone speeds up a windmill, which slows by itself. Bringing it to full speed wins.
class ICT_Windmill : public MicrophoneActivity {
public:
    static constexpr int meterFrames = 100;
    static constexpr int fullSpeedFrame = 2;

    explicit ICT_Windmill(const Symbol& symbol) : MicrophoneActivity(symbol) {}

private:
    void generateQuestion() override;
    void onSampleData(int activityLevel) override;
    void update() override;
    void showSpeed();

    Clip& windmill_ = child("windmill");
    double currentSpeed_ = 0;
    double speedTarget_ = 0;
    bool inGame_ = true;
};

} // namespace com::games
