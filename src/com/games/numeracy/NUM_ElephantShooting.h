#pragma once

#include "com/games/Activity.h"

namespace com::games {

/// Two stacks of elephants stand either side of a pie cannon, and the child taps the one with more. The cannon then
/// knocks the extra elephants off, leaving the stacks level.
class NUM_ElephantShooting : public Activity {
public:
    static constexpr int fewestElephants = 3;
    static constexpr int mostElephants = 15;
    /// From the right tap to the shot.
    static constexpr int loadingFrames = 12;
    /// From an elephant's "incoming" to its fall.
    static constexpr int incomingFrames = 5;

    /// The frames of a stack, from "triangular" on, that arrange so many elephants.
    static std::vector<int> arrangements(const Clip& stack, int count);

    explicit NUM_ElephantShooting(const Symbol& symbol);

private:
    void generateQuestion() override;
    void startGame() override;
    void update() override;
    void disableInput() override;

    bool arrangeStacks();
    void launchPie(const Clip& stack);
    void fire();
    void playTopElephants(std::string_view label);

    const std::vector<Clip*> stacks_ = series("stack", 1);
    Clip* greater_ = stacks_[0];
    /// The difference between the stacks.
    int numPies_ = 0;
    /// To the shot, and from the shot to the end.
    FrameCounter timer_, timer2_;
};

} // namespace com::games
