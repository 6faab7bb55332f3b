#pragma once

#include "com/games/computing/MotionActivity.h"

namespace com::games {

/// The child turns the device until a character lies the same way as its outline, when it pops in and celebrates.
/// The outline then turns again; the last fit is always upright.
class ICT_Rotating : public MotionActivity {
public:
    struct Pair {
        const char* character;
        const char* outline;
        /// Brings both into view from where they wait.
        Point move;
    };

    static constexpr std::array<Pair, 3> pairs{{{"monkey", "outlineA", {0, -700}},
                                                {"monster", "outlineB", {0, -1000}},
                                                {"pinkman", "outlineC", {-400, -700}}}};

    // What is left of a fit's twenty frames when the character plays from each of its labels.
    static constexpr int fitStep = 17;
    static constexpr int celebrateStep = 12;

    /// The next outline's quarter turns: never the same again, and upright neither first nor just before the end.
    static int drawDirection(int dir, int correctCount, int targetCount);

    explicit ICT_Rotating(const Symbol& symbol) : MotionActivity(symbol) {}

private:
    void setUp() override;
    void update() override;
    bool heldAsAsked() const override;
    void playFrame() override;

    void chooseCharacter();
    void setDir(int dir);
    void followDevice();
    void fit();
    void animateFit(int step);
    void endFit();
    bool allFitted() const { return correctCount_ > targetCount_; }

    int charNum_ = 0;
    Clip* char_ = nullptr;
    Clip* outline_ = nullptr;
    /// The fits to drawn directions, before the upright one.
    int targetCount_ = 0;
    int correctCount_ = 0;
    int dir_ = 0;
    double currentRot_ = 0;
    /// The scale at which the character is as wide as its outline.
    double fullScale_ = 1;
    FrameCounter wait_;
};

} // namespace com::games
