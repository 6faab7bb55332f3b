#pragma once

#include "com/games/Activity.h"
#include "com/games/NumberRow.h"

namespace com::games {

/// Worms wriggle in two pools, and the child picks how many there are altogether.
class NUM_WormsTotal : public Activity {
public:
    static constexpr int placesInPool = 15;

    /// The number of worms in each pool.
    using Sides = std::array<int, 2>;

    /// Shares about `total` worms between a greater pool and a lesser that differ by about `gap`.
    static Sides split(int total, int gap);
    static Sides drawSides(int level);

    explicit NUM_WormsTotal(const Symbol& symbol) : Activity(symbol, "I34_InstructionSound") {}

private:
    struct Worm {
        Clip* clip;
        /// Frames until it changes its pose.
        int timer;
    };

    void generateQuestion() override;
    void startGame() override { wriggling_ = true; }
    void update() override;
    void disableInput() override;

    void fillPool(std::vector<Clip*> places, int count);
    void answer(int slotsOut);

    NumberRow row_{child("answers").series("answer_"), NumberRow::Answers::OnClick};
    std::vector<Worm> worms_;
    bool wriggling_ = false;
};

} // namespace com::games
