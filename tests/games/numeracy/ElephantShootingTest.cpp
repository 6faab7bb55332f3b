/*
 * Exercises two stacks of elephants, of which the player taps the larger to have its surplus shot
 * away. Counts come from the clips in the current frame of each stack, so the tests compare what
 * is drawn. Sorting the stacks by that count gives the right answer at index 1. The last test
 * follows the shot frame by frame.
 */
#include "com/games/numeracy/NUM_ElephantShooting.h"
#include "support/TurnTest.h"

#include <algorithm>
#include <set>

namespace com::games {
namespace {

class ElephantShooting : public support::TurnTest {
protected:
    std::vector<Clip*> stacksSmallestFirst() {
        auto stacks = scene().series("stack", 1);
        // The order holds for the arrangement on show when the helper is called, so it is taken
        // before the shot.
        std::ranges::sort(stacks, {}, [](Clip* stack) { return stack->series("ele").size(); });
        return stacks;
    }
};

TEST_F(ElephantShooting, EveryCountIsArrangedAndEachElephantTakesItsOwnTouches) {
    begin("ElephantShooting", EASY);
    child().waitForStart();
    Clip& stack = scene().child("stack1");
    for (int count = 3; count <= 15; ++count) {
        const auto frames = NUM_ElephantShooting::arrangements(stack, count);
        EXPECT_FALSE(frames.empty()) << count;
        // One count may have several arrangements, and each of them is checked.
        for (int frame : frames) {
            stack.gotoAndStop(frame);
            EXPECT_EQ(std::ssize(stack.series("ele")), count);
            // The corners are in the elephant's own coordinates and span 88 by 64. Each must hit
            // that elephant, so no neighbour may cover this area.
            for (Clip* elephant : stack.series("ele"))
                for (Point corner : {Point{-44, -70}, Point{44, -70}, Point{-44, -6}, Point{44, -6}})
                    EXPECT_EQ(&stage().targetAt(elephant->localToStage(corner)), elephant) << "frame " << frame;
        }
    }
}

TEST_F(ElephantShooting, EachLevelDrawsJustItsPairs) {
    using Pairs = std::set<std::pair<std::size_t, std::size_t>>;
    // The stacks differ by one below HARD and by two at HARD.
    const Pairs pairs[] = {
        {{3, 4}, {4, 5}}, {{5, 6}, {6, 7}, {7, 8}, {8, 9}}, {{8, 10}, {9, 11}, {10, 12}, {11, 13}, {12, 14}, {13, 15}}};
    for (int level : {EASY, MEDIUM, HARD}) {
        Pairs drawn;
        // The pairs are read from a begun scene, so each seed needs a turn of its own.
        for (int seed = 1; seed <= 30; ++seed) {
            begin("ElephantShooting", level, seed);
            const auto stacks = stacksSmallestFirst();
            drawn.emplace(stacks[0]->series("ele").size(), stacks[1]->series("ele").size());
        }
        EXPECT_EQ(drawn, pairs[level]);
    }
}

TEST_F(ElephantShooting, OnlyTheFirstTapCountsAndTheShotLevelsTheStacks) {
    begin("ElephantShooting", HARD);
    child().waitForStart();
    const auto stacks = stacksSmallestFirst();
    const auto standing = [](Clip* stack) {
        return std::ranges::count_if(stack->series("ele"), [](Clip* each) { return each->currentLabel() != "double"; });
    };
    turn().world().tap(*players::touchPoint(*stacks[1]));
    // This tap on the smaller stack would be wrong if it counted.
    turn().world().tap(*players::touchPoint(*stacks[0]));
    child().wait(11);
    EXPECT_EQ(scene().child("person1.card.pie").currentFrame(), 2);
    // The cannon still rests after 11 frames and turns on the next, towards the side of x = 400
    // where the larger stack stands.
    EXPECT_EQ(scene().child("cannon").currentFrame(), 1);
    child().wait();
    EXPECT_THAT(scene().child("cannon").currentLabel(), testing::EndsWith(stacks[1]->x() < 400 ? "eft" : "ight"));
    child().wait(10);
    // The surplus is still two here and gone one frame later, so both elephants fall in the same
    // step.
    EXPECT_EQ(standing(stacks[1]), standing(stacks[0]) + 2);
    child().wait();
    EXPECT_EQ(standing(stacks[1]), standing(stacks[0]));
    EXPECT_NEAR(runOut(), 7, 1);
    EXPECT_EQ(turn().outcome(), players::Outcome::Right);
}

} // namespace
} // namespace com::games
