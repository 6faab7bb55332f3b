/*
 * Draws counts straight from the game to check their range and spacing, then plays seeded rounds
 * to check the layout and the effect of a tap. The first test reads only static draws; the other
 * two call begin for a fresh scene and go through the fixture's scene, child and turn.
 */
#include "com/games/numeracy/NUM_IslandNumerals.h"
#include "support/TurnTest.h"

#include <algorithm>
#include <set>

namespace com::games {
namespace {

class IslandNumerals : public support::TurnTest {};

TEST_F(IslandNumerals, CountsFillTheirRangeAndKeepTheirDistance) {
    const struct { int level, fewest, most, gap; } cases[] = {{EASY, 1, 5, 1}, {MEDIUM, 1, 9, 1}, {HARD, 10, 24, 4}};
    const players::Simulation chance;
    for (const auto& each : cases) {
        std::set<int> drawn, gaps;
        for (int i = 0; i < 200; ++i) {
            auto counts = NUM_IslandNumerals::drawCounts(each.level);
            std::ranges::sort(counts);
            drawn.insert(counts.begin(), counts.end());
            // The counts are sorted first, so a smallest gap of 1 also rules out duplicates, which
            // would give 0. At HARD, 10, 14, 18 and 24 would give gaps of 4, 4 and 6.
            for (int next : {1, 2, 3}) gaps.insert(counts[next] - counts[next - 1]);
        }
        EXPECT_EQ(*drawn.begin(), each.fewest);
        EXPECT_EQ(*drawn.rbegin(), each.most);
        EXPECT_EQ(*gaps.begin(), each.gap);
    }
}

TEST_F(IslandNumerals, NoPenguinHidesAnother) {
    for (int level : {EASY, HARD}) {
        begin("IslandNumerals", level);
        const auto places = scene().child(level == HARD ? "creatures24_0" : "creatures9_0").series("item");
        for (const Clip* one : places)
            for (const Clip* other : places)
                EXPECT_TRUE(one == other || !one->bounds().grown(-2).overlaps(other->bounds().grown(-2)));
    }
}

TEST_F(IslandNumerals, ATapOnThePenguinsMovesTheNumeralToTheirIslandAndWinsThoughTheFirstPlaceIsEmpty) {
    for (int seed = 1;; ++seed) {
        begin("IslandNumerals", HARD, seed);
        child().waitForStart();
        const int wanted = players::numberIn(scene());
        const Clip& group = child().choose(scene().series("creatures24_"), [&](const Clip& each) {
            return std::ranges::count_if(each.series("item"), &Clip::visible) == wanted;
        });
        // The seed search goes on until the matching group has its first place empty, which is the
        // case under test.
        if (group.child("item0").visible()) continue;
        child().tap(group);
        // The last character of the group's name picks the display, so creatures24_2 leads to
        // digitDisplay2.
        EXPECT_EQ(players::numberIn(scene().child(std::string("digitDisplay") + group.name().back())), wanted);
        EXPECT_FALSE(scene().child("digitDisplay").visible());
        runOut();
        EXPECT_EQ(turn().outcome(), players::Outcome::Right);
        return;
    }
}

} // namespace
} // namespace com::games
