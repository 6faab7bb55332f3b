#pragma once

#include "com/games/Activity.h"
#include "com/tools/CustomMovieClip.h"
#include "com/ui/elements/CustomButton.h"

namespace com::games {

/// Two or three men each balance a stack of like objects, and the child presses the number that says how many there
/// are altogether. A right answer topples the stacks.
class NUM_BalancingStacks : public Activity {
public:
    static constexpr int menCount = 3;
    static constexpr int tallestStack = 7;
    static constexpr int objectKinds = 32;
    /// A man's frames 1 to this are his wobble; "drop" follows.
    static constexpr int wobbleFrames = 4;

    struct Question {
        /// The height of each man's stack; 0 for a man who is not there.
        std::array<int, menCount> totals;
        /// On the buttons, from left to right.
        std::array<int, 3> numbers;

        int total() const { return totals[0] + totals[1] + totals[2]; }
    };

    static Question drawQuestion(int level);

    explicit NUM_BalancingStacks(const Symbol& symbol);

private:
    enum class State { Still, Wobbling, Toppling };

    void generateQuestion() override;
    void startGame() override;
    void update() override;
    void disableInput() override;

    void showStack(int index, int object);
    void answer(int button);
    void topple();

    const std::vector<tools::CustomMovieClip*> men_ = series<tools::CustomMovieClip>("man");
    const std::vector<ui::elements::CustomButton*> buttons_ = series<ui::elements::CustomButton>("num");
    Question question_{};
    State state_ = State::Still;
};

} // namespace com::games
