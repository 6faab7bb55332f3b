/*
 * Checks the drawn shares, the room around each worm and the count at the moment of an early
 * answer. The first test needs no scene; the others use begin and read the worms from the left and
 * right series. An even total matters because moving worms can then make the buckets equal: 2 and
 * 4 become 3 and 3.
 */
#include "com/games/numeracy/NUM_WormsEqual.h"
#include "support/TurnTest.h"

#include <set>

namespace com::games {
namespace {

using players::seen;

class WormsEqual : public support::TurnTest {};

TEST_F(WormsEqual, TheBucketsStartUnequalWithAnEvenTotal) {
    const std::set<int> expected[]{{4, 6}, {6, 8, 10}, {10, 12, 14, 16, 18}};
    const players::Simulation chance;
    for (int level : {EASY, MEDIUM, HARD}) {
        std::set<int> totals;
        for (int i = 0; i < 500; ++i) {
            const auto [left, right] = NUM_WormsEqual::drawShares(level);
            ASSERT_TRUE(left >= 1 && right >= 2 && left != right) << left << " and " << right;
            totals.insert(left + right);
        }
        EXPECT_EQ(totals, expected[level]);
    }
}

TEST_F(WormsEqual, InFullBucketsEveryWormKeepsAFingerSizedPatchToItself) {
    begin("WormsEqual", HARD);
    child().waitForStart();
    std::vector<Clip*> worms = scene().series("left");
    for (Clip* worm : scene().series("right")) worms.push_back(worm);
    // Worms that the draw left out are shown too, so the spacing is tested with both buckets full.
    for (Clip* worm : worms) worm->show();
    for (const Clip* worm : worms)
        for (Point corner : {Point{-31, -31}, {31, -31}, {-31, 31}, {31, 31}}) {
            const Clip& hit = worm->child("hit");
            EXPECT_TRUE(stage().targetAt(hit.stageBounds().centre() + corner).isWithin(hit)) << worm->name();
        }
}

TEST_F(WormsEqual, AWormInTheAirCountsForNeitherBucket) {
    std::vector<Clip*> three;
    // The search wants 3 worms on the right and 4 in all, hence 1 on the left. The size is tested
    // first, so the scene is not read before begin has run.
    for (int seed = 1; three.size() != 3 || std::ssize(players::picturesIn(scene(), "cast/worm#head")) != 4; ++seed) {
        begin("WormsEqual", EASY, seed);
        three = scene().series("right");
        std::erase_if(three, [](const Clip* worm) { return !seen(*worm); });
    }
    child().waitForStart();
    child().tap(three[0]->child("hit"));
    child().tap(three[1]->child("hit"));
    // Two worms are still in the air, which leaves 1 against 1. Counting them on the left would
    // make it 3 against 1.
    child().tap(scene().child("doneButton"));
    EXPECT_EQ(app().playRes, GlimmetInterface::right);
    EXPECT_NEAR(runOut(), 36, 1);
}

} // namespace
} // namespace com::games
