#pragma once

#include "com/games/Activity.h"
#include "com/games/NumberRow.h"

namespace com::games {

/// Creatures walk into a house, singly or in pairs, and the child picks how many went in. A board then counts up to
/// the true number and marks it right or wrong.
class NUM_HowManyAtHome : public Activity {
public:
    /// `blobsIn` has two segments of this length: one creature's walk, then a pair's. Each rests on its first frame.
    static constexpr int segmentFrames = 31;
    /// The frame of a segment on which the door opens. It shuts on the last.
    static constexpr int doorCue = 16;
    static constexpr int mostCreatures = 20;

    static int drawTarget(int level);

    explicit NUM_HowManyAtHome(const Symbol& symbol) : Activity(symbol) {}

    bool getTimerEnabled() const override { return timerEnabled_; }

private:
    void generateQuestion() override;
    void startGame() override;
    void update() override;
    void repeatInstruction() override;
    void pauseChanged() override;
    void disableInput() override { row_.disarm(); }

    int creaturesPerWalk() const { return level() == HARD ? 2 : 1; }
    int restFrame() const { return 1 + segmentFrames * (creaturesPerWalk() - 1); }
    void startWalking();
    void followWalk();
    void endWalk();
    void askQuestion();
    void answer(int slotsOut);
    void countOnBoard();
    void showVerdict();
    void cheerAtWindows();
    void reportVerdict();

    Clip& blobsIn_ = child("blobsIn");
    Clip& boardCounter_ = child("board.counter");
    NumberRow row_{series("answer"), NumberRow::Answers::OnSelect};
    /// How many go in, and how many have so far.
    int target1_ = 0;
    int counter_ = 0;
    int lastWalkFrame_ = 0;
    bool walking_ = false;
    bool timerEnabled_ = false;
    bool dontRepeat_ = false;
    bool rightAnswer_ = false;
    bool calculateBoard_ = false;
    FrameCounter untilWalk_;
    FrameCounter untilQuestion_;
    FrameCounter untilReport_;
};

} // namespace com::games
