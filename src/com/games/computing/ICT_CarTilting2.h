#pragma once

#include "com/games/computing/MotionActivity.h"

namespace com::games {

/// The child steers the chicken's car by tilting the device, past two oncoming cars and over the finish line.
class ICT_CarTilting2 : public MotionActivity {
public:
    /// The child "bump" plays from here where the car crashes.
    static constexpr const char* bumpLabel = "bump";

    explicit ICT_CarTilting2(const Symbol& symbol) : MotionActivity(symbol) {}

private:
    void setUp() override;
    void beginPlay() override;
    void playFrame() override;

    void steer();
    void moveOpponent(Clip& opponent, double drift);
    bool hasCrashed() const;
    void bringFinishLine();
    void crossFinishLine();
    void park();

    Clip& bg_ = child("bg");
    Clip& chicken_ = child("chicken");
    Clip& car_ = child("chicken.car");
    const Clip& hitBox_ = child("chicken.hitBox");
    Clip& opponent0_ = child("opponent0");
    Clip& opponent1_ = child("opponent1");
    Clip& finishLine_ = child("finishLine");
    double otherSpeed_ = 0;
    bool crossed_ = false;
};

} // namespace com::games
