#pragma once

#include "com/games/Activity.h"
#include "com/games/literacy/RhymeQuestion.h"

namespace com::games {

/// A machine shows three things that rhyme. Its lever nudges a fourth window from one candidate to the next, and the
/// child presses Done when that one rhymes too.
class LIT_NudgeRhyming : public Activity {
public:
    /// The lever's frame that sets the fourth window moving.
    static constexpr int nudgeFrame = 7;
    static constexpr double restingY = 10.6;
    /// In a picture clip: the middle of a picture or a written word.
    static constexpr Point pictureCentre{10, -13};
    static constexpr int wordWidth = 140;

    explicit LIT_NudgeRhyming(const Symbol& symbol) : Activity(symbol) {}

    bool getTimerEnabled() const override { return !changeItem_; }

private:
    void generateQuestion() override;
    void startGame() override;
    void update() override;
    void disableInput() override;

    void showOption();
    void startSpinning();
    void slide();
    void checkAnswer();
    void setCelebrating(bool celebrating);

    Clip& spinner_ = child("spinner");
    Clip& doneButton_ = child("doneButton");
    Clip& candidate_ = child("slot3.object.pic");
    Clip& wordDisplay_ = candidate_.addChild(std::make_shared<Clip>());
    rhymes::Question question_{};
    int currentOption_ = 0;
    /// A candidate is sliding out.
    bool changeItem_ = false;
    int celebrationPasses_ = 0;
};

} // namespace com::games
