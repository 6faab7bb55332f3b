/*
 * Tests the drawn numbers without a scene, then a played round, then the dot picture at its
 * fullest. The round is judged from the pictures and text on show: the number on the seesaw is
 * read before play, and afterwards it must have moved to the box with that many dots.
 */
#include "com/games/numeracy/NUM_TidyUpNumbers.h"
#include "support/TurnTest.h"

#include <map>
#include <set>

namespace com::games {
namespace {

class TidyUpNumbers : public support::TurnTest {};

TEST_F(TidyUpNumbers, TheBoxesHoldDifferentNumbersFromAllOfTheLevelsRange) {
    const players::Simulation chance;
    for (const auto [level, smallest, largest] : {std::array{EASY, 1, 5}, {MEDIUM, 1, 9}, {HARD, 10, 20}}) {
        std::set<int> drawn;
        for (int i = 0; i < 100; ++i) {
            const auto numbers = NUM_TidyUpNumbers::drawQuestion(level).numbers;
            // Building a set drops duplicates, so equal sizes mean that the numbers all differ.
            ASSERT_EQ(std::set(numbers.begin(), numbers.end()).size(), numbers.size());
            drawn.insert(numbers.begin(), numbers.end());
        }
        EXPECT_EQ(*drawn.begin(), smallest);
        EXPECT_EQ(*drawn.rbegin(), largest);
    }
}

TEST_F(TidyUpNumbers, TheSameNumeralEndsUpInTheTappedBox) {
    for (int seed = 1; seed <= 12; ++seed) {
        begin("TidyUpNumbers", HARD, seed);
        const int number = players::numberIn(scene().child("seesaw"));
        players::Player::of("TidyUpNumbers").play(child());
        child().wait(30);
        EXPECT_EQ(players::textIn(scene().child("seesaw")), "");
        for (const Clip* box : scene().series("box")) {
            // The dots decide which box is right, and the other boxes must hold no text, so a
            // numeral copied into two boxes fails.
            const bool right = std::ssize(players::picturesIn(*box, "numeracy/seesaw#dot")) == number;
            EXPECT_EQ(players::textIn(*box), right ? std::to_string(number) : "");
        }
    }
}

TEST_F(TidyUpNumbers, TwentyDotsStandApartInRowsOfFive) {
    begin("TidyUpNumbers", HARD);
    Clip& dots = scene().child("box0.dots");
    // Frame n + 1 holds n dots here, so the largest number, 20, is on frame 21.
    dots.gotoAndStop(NUM_TidyUpNumbers::largestNumber + 1);
    const auto shown = players::picturesIn(dots, "numeracy/seesaw#dot");
    ASSERT_EQ(std::ssize(shown), NUM_TidyUpNumbers::largestNumber);
    std::map<long, int> rows;
    for (const Picture* one : shown) {
        // Rounding the height puts dots whose centres differ by a tiny fraction into the same row.
        ++rows[std::lround(one->stageBounds().centre().y)];
        for (const Picture* other : shown)
            EXPECT_TRUE(one == other || !one->stageBounds().grown(-1).overlaps(other->stageBounds().grown(-1)));
    }
    EXPECT_EQ(rows.size(), 4u);
    for (const auto& [y, count] : rows) EXPECT_EQ(count, 5) << "row at " << y;
}

} // namespace
} // namespace com::games
