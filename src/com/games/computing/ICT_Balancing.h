#pragma once

#include "com/games/computing/MotionActivity.h"

namespace com::games {

/// A dog stands on a ball that leans further and further, and the child tilts the device against the lean. Lasting
/// until the countdown runs out wins.
class ICT_Balancing : public MotionActivity {
public:
    /// Where the ball stands when upright. Each degree of lean carries it one unit sideways.
    static constexpr double centreX = 390;
    static constexpr double fallAngle = 55;
    static constexpr int finaleFrames = 12;

    explicit ICT_Balancing(const Symbol& symbol) : MotionActivity(symbol) {}

    void winGame() override;

private:
    void setUp() override {}
    void playFrame() override;

    double push() const;
    static void leanTo(Clip& clip, double degrees);
    void showAlarm(double lean);

    Clip& ball_ = child("ball");
    Clip& dog_ = child("dog");
    /// Degrees a frame, anticlockwise.
    double momentum_ = 0;
};

} // namespace com::games
