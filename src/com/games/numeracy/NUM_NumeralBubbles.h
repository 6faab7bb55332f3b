#pragma once

#include "com/common/BouncingBubble.h"
#include "com/games/Activity.h"

namespace com::games {

/// Four bubbles bounce about, and the child pops the odd one out: a numeral among pictures, or a wrongly formed numeral
/// among proper ones.
class NUM_NumeralBubbles : public Activity {
public:
    /// How many wrong forms each numeral has.
    static constexpr std::array FLIPS{1, 1, 0, 2, 1, 1, 2, 2, 2, 2, 1, 2, 2};
    /// How many variants each kind of picture has.
    static constexpr std::array TYPES{3, 1, 2, 3, 1, 1, 1, 1};
    /// The numeral, and the kind of picture, that is never drawn.
    static constexpr int leftOut = 2;
    /// The easy level's odd bubble shows a numeral below this.
    static constexpr int easyNumerals = 12;

    // The frames of a bubble's `shape`.
    static constexpr int alikeFrame = 1;
    static constexpr int wrongFormFrame = 2;
    static constexpr int easyOddFrame = 3;

    /// What a bubble shows: a frame of its `shape`, and a label of the `shape` inside that.
    struct Face {
        int frame;
        std::string label;
    };
    /// The odd one is the last.
    using Question = std::array<Face, 4>;

    static Question drawQuestion(int level);

    explicit NUM_NumeralBubbles(const Symbol& symbol);

private:
    static constexpr int correct = 3;

    void generateQuestion() override;
    void startGame() override;
    void update() override;
    void pauseChanged() override;
    void disableInput() override;
    void cleanUp() override;

    void addBubble(int index);
    void refresh(int index);
    void tapped(int index);

    Question question_;
    std::vector<common::BouncingBubble*> bubbles_;
    /// Counts down while the popped bubble's spray shows.
    FrameCounter spray_;
    sound::SoundManager soundManager_;
};

} // namespace com::games
