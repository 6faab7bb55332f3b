#pragma once

#include "com/games/Activity.h"

namespace com::games {

/// A row of men walks in, and the child taps the one who looks just like the picture; at the hardest level, the pair
/// who look like the two pictures. The countdown waits until they have arrived.
class ICT_MatchingMen : public Activity {
public:
    static constexpr int types = 5;
    static constexpr int variants = 3;
    static constexpr std::array partNames{"body", "skin", "hair"};
    /// There are three men, or three pairs, to choose from.
    static constexpr int groups = 3;
    /// Where the first man ends his walk, on the activity's frames 1 and 2.
    static constexpr std::array<double, 2> defaultX{150, 115};

    /// In frames: of `man`, and of the three parts.
    struct Look {
        int type;
        std::array<int, 3> parts{1, 1, 1};

        bool operator==(const Look&) const = default;
    };

    /// One man, or a pair from left to right.
    using Group = std::vector<Look>;

    struct Question {
        std::array<Group, groups> row;
        /// The group that the pictures show.
        int target;
    };

    static Question drawQuestion(int level);

    explicit ICT_MatchingMen(const Symbol& symbol) : Activity(symbol) {}

    bool getTimerEnabled() const override { return timerEnabled_; }

private:
    void generateQuestion() override;
    void startGame() override;
    void update() override;
    void repeatInstruction() override;
    void disableInput() override;
    void cleanUp() override { footsteps_.stop(); }

    int groupSize() const { return static_cast<int>(pictures_.size()); }
    const Look& lookOf(int man) const { return question_.row[man / groupSize()][man % groupSize()]; }
    bool arrived() const { return men_[0]->x() >= defaultX[currentFrame() - 1]; }

    void walkIn();
    void stand();
    void selectMan(int man);
    void watchReward();
    void end(bool answer);

    std::vector<Clip*> men_;
    std::vector<Clip*> pictures_;
    Question question_{};
    SoundChannel footsteps_;
    FrameCounter instructionDelay_;
    bool timerEnabled_ = false;
    bool reported_ = false;
};

} // namespace com::games
