#pragma once

#include "com/games/Activity.h"

namespace com::games {

/// A shape waits on a seesaw, and the child taps the one of two boxes that it belongs in. The seesaw throws it there.
class NUM_TidyUpShapes : public Activity {
public:
    /// The labels that open the shape clip's ranges: two for each level, and one to close the last.
    static constexpr std::array rangeLabels{"circular",   "rectangular",  "3D",    "Flat",
                                            "symetrical", "unsymetrical", "blocks"};
    // The lengths of the seesaw's runs.
    static constexpr int shiftFrames = 10, launchFrames = 15, resetFrames = 15;
    /// The seesaw's frames on which the shape drops into `box1` and into `box2`.
    static constexpr std::array dropFrames{33, 54};
    static constexpr int boxRestFrame = 3;

    explicit NUM_TidyUpShapes(const Symbol& symbol);

private:
    /// What the seesaw is doing.
    enum class Run { None, Shift, Launch, Reset };

    void generateQuestion() override;
    void startGame() override;
    void update() override;
    void disableInput() override;

    void launchItem(int box);
    void begin(Run run, std::string_view label, int frames);
    void beginNextRun();
    /// Shows this question's shape on the seesaw and in both boxes.
    void holdShape();

    Clip& seesaw_ = child("seesaw");
    const std::array<Clip*, 2> boxes_{&child("box1"), &child("box2")};
    /// Which of the two the shape belongs in.
    int rightBox_ = 0;
    /// The frame of the shape clip that shows this question's shape.
    int objFrame_ = 0;
    Run run_ = Run::None;
    /// The seesaw's frame on which its run ends.
    int shiftFrame_ = 0;
};

} // namespace com::games
