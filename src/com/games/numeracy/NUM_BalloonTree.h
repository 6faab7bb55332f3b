#pragma once

#include "com/control/SelectButton.h"
#include "com/games/Activity.h"

namespace com::games {

/// Numbered balloons hang in a row, and the child taps them from the smallest up. For each tap a jumper goes to stand
/// under the balloon and leaps at it.
class NUM_BalloonTree : public Activity {
public:
    static constexpr int slotCount = 9;
    static constexpr int slotSpacing = 78;
    static constexpr int largestNumber = 20;
    /// The frame on which a balloon's innermost `balloon` has burst.
    static constexpr int burstBalloon = 9;

    // The jumper's frames. He passes through these without stopping.
    static constexpr int steppedRight = 5;
    static constexpr int steppedLeft = 10;
    static constexpr int firstJumping = 11;
    static constexpr int bursting = 15;
    static constexpr int landed = 19;
    static constexpr int flopped = 32;

    static constexpr double slotX(int slot) { return 67 + slotSpacing * slot; }
    /// A run of consecutive numbers in a random order, one for each balloon in play.
    static std::vector<int> drawValues(int level);

    explicit NUM_BalloonTree(const Symbol& symbol);

private:
    static constexpr int middleSlot = slotCount / 2;

    void generateQuestion() override;
    void startGame() override;
    void update() override;
    void disableInput() override;

    std::array<control::SelectButton*, 2> buttonsOf(int slot) const;
    Clip& numeralOf(int slot) const;
    void disarm(int slot);
    void popBalloon(int slot);
    void startRun();
    void followJumper();
    void endStep(int direction);
    void burst();
    void holdPoppedNumber();
    void giveVerdict();
    bool allBurst() const { return lowest_ > highest_; }

    const std::vector<Clip*> balloons_ = series("balloon");
    Clip& jumper_ = child("jumper");
    /// The smallest number still hanging.
    int lowest_ = 0;
    int highest_ = 0;
    /// The number burst last.
    int prevLowest_ = 0;
    int jumperPos_ = middleSlot;
    int target_ = middleSlot;
    /// A step or a jump is to start on the next frame.
    bool moveAlong_ = false;
    bool correctBalloon_ = true;
    /// Counts down to the verdict.
    FrameCounter timer_;
};

} // namespace com::games
