#pragma once

#include "com/games/Activity.h"

namespace com::games {

/// The child rubs the splats off a window, with a cloth that is smaller at each level. Only the countdown can lose it.
class ICT_WindowWiping : public Activity {
public:
    /// A layout's label is its level's stem and a number from 1.
    static constexpr std::array<const char*, 3> layoutStems{"easy", "med", "hard"};
    static constexpr int layoutsPerLevel = 3;
    /// The frames after a layout's label, which play once it is clean.
    static constexpr int rewardFrames = 29;

    explicit ICT_WindowWiping(const Symbol& symbol) : Activity(symbol, "I37_InstructionSound") {}

private:
    void generateQuestion() override;
    void update() override;
    void disableInput() override;

    void startRubbing();
    void stopRubbing();
    void squeak();

    Clip& cloth_ = child("cloth");
    Clip& fingerCircle_ = child("cloth.fingerCircle");
    /// Those still on the glass.
    std::vector<Clip*> splats_;
    bool touching_ = false;
};

} // namespace com::games
