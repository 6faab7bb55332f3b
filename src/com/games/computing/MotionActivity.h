#pragma once

#include "com/common/Movement.h"
#include "com/games/Activity.h"

namespace com::games {

/// An activity played by moving the device. It says nothing, and play waits until the device is held the way that it
/// asks. A child named "hint", which shows the movement, is hidden once the turn is decided.
class MotionActivity : public Activity {
public:
    /// The values are the frames of the hub's orientation overlay.
    enum class Hold { Flat = 1, Upright = 2 };

    int initialOrientation() const override { return oriented_ ? 0 : static_cast<int>(hold_); }

protected:
    explicit MotionActivity(const Symbol& symbol, Hold hold = Hold::Upright) : Activity(symbol), hold_(hold) {}

    /// The reader, from "init" on.
    const common::Movement& movement() const { return *movement_; }
    /// Degrees by which the right-hand side is lower than level. NaN before the first reading.
    double tilt() const { return movement().getAngle("x") - 90; }

    /// Stops the reader, whose last values stay.
    void stopReading();
    /// The outcome is decided: stops the reader, and `playFrame` runs no more.
    void stopPlay();
    bool finished() const { return finished_; }
    /// Stops play and loses the turn, leaving the response to the hub.
    void crash();

    /// Unless paused or finished: waits for the right hold, or plays a frame. Override it for work outside play.
    void update() override;
    virtual bool heldAsAsked() const;

private:
    /// On "init": lays the scene out for `level()`.
    virtual void setUp() = 0;
    /// The device has just been held as asked. Play begins with the next frame.
    virtual void beginPlay() {}
    virtual void playFrame() = 0;

    void generateQuestion() final;
    void disableInput() final;
    void cleanUp() final { stopReading(); }

    Hold hold_;
    std::optional<common::Movement> movement_;
    bool oriented_ = false;
    bool finished_ = false;
};

} // namespace com::games
