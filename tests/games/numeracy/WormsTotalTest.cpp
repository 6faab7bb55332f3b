/*
 * Tests the arithmetic that splits a total between two pools, then samples whole draws for their
 * range and for the limit on each pool.
 */
#include "com/games/numeracy/NUM_WormsTotal.h"
#include "support/TurnTest.h"

#include <set>

namespace com::games {
namespace {

class WormsTotal : public support::TurnTest {};

TEST_F(WormsTotal, TheGapDecidesHowATotalIsSplit) {
    // A total and a gap of different parity cannot both be kept. For example, 10 with gap 1 gives
    // 6 and 5, and 11 with gap 2 gives 6 and 4.
    const struct {
        int total, gap;
        NUM_WormsTotal::Sides sides;
    } cases[] = {{10, 0, {5, 5}}, {11, 0, {6, 5}}, {10, 1, {6, 5}}, {11, 1, {6, 5}}, {10, 2, {6, 4}}, {11, 2, {6, 4}}};
    for (const auto& each : cases)
        EXPECT_EQ(NUM_WormsTotal::split(each.total, each.gap), each.sides) << each.total << " with gap " << each.gap;
}

TEST_F(WormsTotal, TotalsSpanTheirLevelAndNoPoolHoldsMoreThanTen) {
    constexpr std::pair<int, int> expected[]{{3, 5}, {6, 11}, {10, 20}};
    const players::Simulation chance;
    for (int level : {EASY, MEDIUM, HARD}) {
        std::set<int> totals;
        for (int i = 0; i < 1000; ++i) {
            const auto sides = NUM_WormsTotal::drawSides(level);
            ASSERT_THAT(sides, testing::Each(testing::AllOf(testing::Ge(1), testing::Le(10))));
            totals.insert(sides[0] + sides[1]);
        }
        // With at most ten to a pool, the HARD maximum of 20 can come only from 10 and 10.
        EXPECT_EQ(std::pair(*totals.begin(), *totals.rbegin()), expected[level]);
    }
}

} // namespace
} // namespace com::games
