/*
 * Samples stack-balancing questions for chosen totals, then answers one turn as early as possible.
 * The sampled questions show which rows of three numbers may accompany a total, and in which
 * places the total may stand. The played turn works out its answer by counting the pictures in the
 * scene.
 */
#include "com/games/numeracy/NUM_BalancingStacks.h"
#include "support/TurnTest.h"

#include <algorithm>
#include <set>

namespace com::games {
namespace {

class BalancingStacks : public support::TurnTest {};

TEST_F(BalancingStacks, EachTotalIsOfferedInJustTheseRows) {
    using Rows = std::set<std::array<int, 3>>;
    // Rows rise in even steps and contain the total. At MEDIUM the step is 2, so 5 may come last,
    // in the middle or first, while 2 fits only 2, 4, 6.
    const struct {
        int level, total;
        Rows rows;
    } cases[] = {
        {EASY, 2, {{1, 2, 3}, {2, 3, 4}}}, {EASY, 5, {{3, 4, 5}}},
        {MEDIUM, 2, {{2, 4, 6}}},          {MEDIUM, 5, {{1, 3, 5}, {3, 5, 7}, {5, 7, 9}}},
        {MEDIUM, 9, {{5, 7, 9}}},          {HARD, 21, {{15, 18, 21}, {18, 21, 24}, {21, 24, 27}}},
    };
    const players::Simulation chance;
    for (const auto& each : cases) {
        Rows drawn;
        for (int i = 0; i < 500; ++i) {
            const auto question = NUM_BalancingStacks::drawQuestion(each.level);
            // No man holds more than his seven items: a total of 9 is never split as 8 and 1.
            EXPECT_LE(std::ranges::max(question.totals), NUM_BalancingStacks::tallestStack);
            // Questions with another total are skipped, and a row the table lacks would make the
            // sets differ.
            if (question.total() == each.total) drawn.insert(question.numbers);
        }
        EXPECT_EQ(drawn, each.rows) << "level " << each.level << ", total " << each.total;
    }
}

TEST_F(BalancingStacks, ARightPressUnderTheCoverTopplesTheStacksAndStartDoesNotUndoIt) {
    begin("BalancingStacks", EASY);
    // Less the one on the sign, which shows what to count.
    const auto total = std::ssize(players::picturesIn(scene(), "numeracy/stack-objects")) - 1;
    const Clip& right =
        child().choose(scene().series("num"), [&](auto& tile) { return players::numberIn(tile) == total; });
    // The tap goes in without waiting for the start.
    turn().world().tap(right.position());
    EXPECT_EQ(app().playRes, GlimmetInterface::right);
    runOut();
    EXPECT_EQ(turn().outcome(), players::Outcome::Right);
}

} // namespace
} // namespace com::games
