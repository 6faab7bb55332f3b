#pragma once

#include "com/games/Activity.h"

#include <optional>

namespace com::games {

/// A cat pops up from one of five holes with a board, and the child taps it while it is fully up with the right one.
class ICT_CatSplat : public Activity {
public:
    /// A hole's frame on which the cat is fully up.
    static constexpr int upFrame = 7;
    // A board's frames.
    static constexpr int rightBoard = 1;
    static constexpr int wrongBoard = 2;
    // Frames from a tap.
    static constexpr int celebrateAfter = 10;
    static constexpr int winDelay = 35;
    static constexpr int loseDelay = 15;

    explicit ICT_CatSplat(const Symbol& symbol);

    void setCurTime(int frames) override { framesLeft_ = frames; }

private:
    void generateQuestion() override;
    void update() override;
    void disableInput() override;

    int drawBoard() const;
    void popUp();
    void goDown();
    void clickHole(Clip& hole);

    const std::vector<Clip*> holes_ = series("hole");
    Clip* currentHole_ = nullptr;
    /// The board of the cat that is up, or was last.
    int boardType_ = rightBoard;
    int upTime_ = 0;
    int gapTime_ = 0;
    bool firstHole_ = true;
    /// The frames left on the countdown when it last counted; none in a turn without one, which never runs short.
    std::optional<int> framesLeft_;
    FrameCounter waitTimer_;
    FrameCounter rewardTimer_;
    FrameCounter failureTimer_;
};

} // namespace com::games
