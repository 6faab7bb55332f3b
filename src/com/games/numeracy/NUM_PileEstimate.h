#pragma once

#include "com/games/Activity.h"
#include "com/games/NumberRow.h"

namespace com::games {

/// A curtain closes over a pile, and the child picks how many things were in it. The numbers on either side of the
/// exact one count as right too, and a button opens the curtain for another look.
class NUM_PileEstimate : public Activity {
public:
    static constexpr int pileSize = 100;
    /// The curtain stops here when shut, and on frame 1 when open.
    static constexpr int closedFrame = 21;
    /// Below the hardest level the pile is scaled to this width and moved by this much.
    static constexpr double enlargedWidth = 900;
    static constexpr Point enlargedShift{-170, -270};

    static int drawTarget(int level);

    explicit NUM_PileEstimate(const Symbol& symbol) : Activity(symbol) {}

    bool getTimerEnabled() const override { return timerEnabled_; }

private:
    void generateQuestion() override;
    void startGame() override;
    void update() override;
    void repeatInstruction() override;
    void disableInput() override;

    void showPile(int count);
    /// The numbers and the peek button, and with them the countdown.
    void offerAnswers(bool offer);
    void peek();
    void answer(int slotsOut);

    Clip& curtain_ = child("curtain_mc");
    Clip& peekButton_ = child("curtain_button");
    NumberRow row_{series("answer"), NumberRow::Answers::OnSelect};
    /// Until the curtain closes.
    FrameCounter timer_;
    bool timerEnabled_ = false;
    bool dontRepeat_ = false;
};

} // namespace com::games
