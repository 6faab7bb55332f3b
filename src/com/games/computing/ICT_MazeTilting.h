#pragma once

#include "com/games/computing/MotionActivity.h"

namespace com::games {

/// With the device lying flat, the child tips it to roll a ball through a maze and into the hole. At the hardest level
/// there is no outer wall to keep the ball on the board.
class ICT_MazeTilting : public MotionActivity {
public:
    static constexpr int mazeCount = 3;
    static constexpr Rect board{50, 60, 695, 483};
    /// The ball moves less than this between two tests for walls, so they must be at least as thick.
    static constexpr double longestStep = 20;

    explicit ICT_MazeTilting(const Symbol& symbol) : MotionActivity(symbol, Hold::Flat) {}

private:
    enum class State { Rolling, Holed, Falling };

    void setUp() override;
    void playFrame() override;

    void roll();
    void accelerate();
    void subStep();
    std::vector<Clip*> pieces(std::string_view family) const;
    bool isWall(Point point) const;
    void checkForCollisions();
    bool pushOut(std::string_view family, Point edge);
    Point pastTheEdge() const;
    void startFalling();
    void fall();
    void dropIn();

    /// Each maze's frame has its own.
    Clip& ball() const { return child("rollingObj"); }

    State state_ = State::Rolling;
    /// To the right and downwards.
    Point speed_;
    FrameCounter timer_;
};

} // namespace com::games
