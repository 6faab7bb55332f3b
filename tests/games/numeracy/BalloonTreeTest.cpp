/*
 * Plays the balloon game, where numbers must be burst from the smallest up by a jumper sent from
 * below. The start helper returns the slots ordered by their numbers, so slots[0] is the first to
 * burst and slots[1] the next. Tests then follow the jumper by its frame, since taps, bursts and
 * verdicts depend on how far a jump has got.
 */
#include "com/games/numeracy/NUM_BalloonTree.h"
#include "support/TurnTest.h"

#include <algorithm>
#include <set>

namespace com::games {
namespace {

class BalloonTree : public support::TurnTest {
protected:
    /// The slots in play, by their numbers from the smallest up.
    std::vector<int> start(int level, std::uint64_t seed = 1) {
        begin("BalloonTree", level, seed);
        child().waitForStart();
        std::vector<int> slots;
        // Slots without a visible balloon are not in play and are left out.
        for (int slot = 0; slot < NUM_BalloonTree::slotCount; ++slot)
            if (balloon(slot).visible()) slots.push_back(slot);
        std::ranges::sort(slots, {}, [&](int slot) { return players::numberIn(balloon(slot)); });
        return slots;
    }
    Clip& balloon(int slot) { return scene().child(numbered("balloon", slot)); }
    void tap(const char* stem, int slot) {
        turn().world().tap(*players::touchPoint(scene().child(numbered(stem, slot))));
    }
    bool burst(int slot) {
        return balloon(slot).child("balloon.balloon").currentFrame() == NUM_BalloonTree::burstBalloon;
    }
    void runJumperTo(int frame) {
        child().waitUntil([&] { return scene().child("jumper").currentFrame() == frame; });
    }
};

TEST_F(BalloonTree, EachLevelDrawsJustItsRuns) {
    using Runs = std::set<std::pair<int, int>>;
    const Runs runs[] = {
        {{2, 4}, {3, 5}}, {{4, 8}, {5, 9}}, {{11, 15}, {12, 16}, {13, 17}, {14, 18}, {15, 19}, {16, 20}}};
    const players::Simulation chance;
    for (int level : {EASY, MEDIUM, HARD}) {
        Runs drawn;
        for (int i = 0; i < 200; ++i) {
            // A run is recorded by its ends alone: 4, 5, 6, 7, 8 becomes the pair 4 and 8.
            const auto [lowest, highest] = std::ranges::minmax(NUM_BalloonTree::drawValues(level));
            drawn.emplace(lowest, highest);
        }
        EXPECT_EQ(drawn, runs[level]);
    }
}

TEST_F(BalloonTree, TapsAreIgnoredInMidJumpAndOnABurstBalloon) {
    const auto slots = start(EASY);
    for (int slot : slots) {
        tap("button", slot);
        runJumperTo(NUM_BalloonTree::firstJumping);
        // The last balloon is tapped during the jump. Until its turn comes it is out of order, so
        // a tap that counted would spoil the run.
        tap("balloon", slots.back());
        runJumperTo(NUM_BalloonTree::landed);
        EXPECT_TRUE(burst(slot));
        // Slots lie 78 apart from 67, which puts the jumper at 301 for slot 3.
        EXPECT_EQ(scene().child("jumper").x(), 67 + 78 * slot);
        child().wait();
        tap("balloon", slot);
    }
    // With the one-frame wait that ends the loop, the right verdict falls on the twelfth frame
    // after the last landing, not earlier.
    child().wait(10);
    EXPECT_EQ(app().playRes, 0);
    child().wait();
    EXPECT_EQ(app().playRes, GlimmetInterface::right);
    EXPECT_NEAR(runOut(), 12, 1);
}

// Slot 4 is the dividing point: slots 2 and 6 give -2 * 2 = -4 and pass, while a pair that
// includes slot 4 gives 0 and is refused.
TEST_F(BalloonTree, TheNextNumberIsWrongUntilTheOneBeforeHasBurstAndTheJumperTurnsBackForIt) {
    // The second balloon lies on the other side of the jumper's start from the first.
    const auto oppositeSides = [](const std::vector<int>& slots) { return (slots[0] - 4) * (slots[1] - 4) < 0; };
    std::uint64_t seed = 1;
    auto slots = start(MEDIUM, seed);
    while (!oppositeSides(slots)) slots = start(MEDIUM, ++seed);
    tap("balloon", slots[0]);
    // Two frames send the jumper towards the first balloon before the second is tapped, so it has
    // to turn round.
    child().wait(2);
    tap("balloon", slots[1]);
    runJumperTo(NUM_BalloonTree::flopped);
    EXPECT_EQ(scene().child("jumper").x(), NUM_BalloonTree::slotX(slots[1]));
    // A wrong jump flops, and the first balloon, which was never reached, stays whole too.
    EXPECT_FALSE(burst(slots[0]) || burst(slots[1]));
    EXPECT_NEAR(runOut(), 12, 1);
    EXPECT_EQ(turn().outcome(), players::Outcome::Wrong);
}

TEST_F(BalloonTree, AFreedNumberKeepsItsNumeralWhileItFloatsOff) {
    const auto slots = start(MEDIUM);
    Clip& numeral = balloon(slots[0]).child("balloon.balloon.number.number");
    const int value = numeral.currentFrame();
    tap("balloon", slots[0]);
    runJumperTo(NUM_BalloonTree::bursting);
    for (int frame = 0; frame < 8; ++frame) {
        // As if the number's own run had brought in the artwork's first numeral.
        numeral.gotoAndStop(1);
        // The numeral is set to 1 before each step, so it must be put right on every frame and not
        // just once.
        child().wait(1);
        EXPECT_EQ(numeral.currentFrame(), value) << "frame " << frame;
    }
}

} // namespace
} // namespace com::games
