#pragma once

#include "com/games/Activity.h"

namespace com::games {

/// A world wheel carries characters dressed for day and night, the weather or the seasons. The child turns it like a
/// dial until each stands under the right sky, and presses Done.
class ICT_Seasons : public Activity {
public:
    /// The wheel's frames are turns of 1.5 degrees. Frame 1 is the answer, and so is the frame after a whole turn.
    static constexpr int stepsInTurn = 240;
    static constexpr double degreesInStep = 360.0 / stepsInTurn;
    static constexpr int rewardFrames = 12;
    /// How far right the wheel and the button stand when the easy level is turned half round.
    static constexpr double easyShift = 75;

    /// The labels of what the characters show at a level, from `creature0` on.
    static std::vector<std::string> statesAt(int level);
    /// Where a wheel let go on `frame` comes to rest.
    static int settledFrame(int frame, int level);

    explicit ICT_Seasons(const Symbol& symbol) : Activity(symbol) {}

private:
    void generateQuestion() override;
    void startGame() override;
    void update() override;
    void repeatInstruction() override;
    void disableInput() override;

    Clip& world() const { return everything_.child("world"); }
    Clip& doneButton() const { return everything_.child("doneButton"); }
    void setFixedTurn(int quarters);
    void instruct();
    /// The pointer's direction from the wheel's centre, in steps; nothing on the centre itself.
    std::optional<int> pointerStep() const;
    void dragWorld();
    void followPointer();
    void stopDrag();
    void checkAnswer();

    Clip& everything_ = child("everything");
    bool draggingWorld_ = false;
    /// The pointer's step less the wheel's frame, which stays the same throughout a drag.
    std::optional<int> initialFrame_;
    FrameCounter secondInstruction_;
    bool dontRepeat_ = false;
};

} // namespace com::games
