#include "players/Sweep.h"
#include "art/Catalogue.h"

#include <gmock/gmock.h>

#include <set>

namespace players {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr int seeds = 3;
#else
constexpr int seeds = 25;
#endif

class EveryActivity : public testing::TestWithParam<std::string> {};

TEST_P(EveryActivity, IsWonByRightPlayLostByWrongAndUnharmedByMashing) {
    EXPECT_THAT(sweep(GetParam(), seeds), testing::IsEmpty());
}

// A child who answers in time is never overtaken by the countdown while the verdict is still being shown: it stands
// still from the touch that decides the turn (a frame or two for the press and its release), and not before. Only in
// games that play on after the last touch, a car that drives on or a parrot that flies on, is the turn decided later.
TEST_P(EveryActivity, StopsTheCountdownAtTheTouchThatDecidesARightTurn) {
    static const std::set<std::string> playingOn{"SaveTheBirds", "FlappyParrot"};
    if (playingOn.contains(GetParam())) GTEST_SKIP() << "decided after the last touch";
    for (int level = 0; level < 3; ++level)
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            Turn turn(GetParam(), level, Conditions{.seed = seed});
            const auto& app = turn.activity().getInterface();
            Listener ear;
            int lastTouch = -1;
            int stopped = -1;
            int pressesAfterStop = 0;
            turn.world().stage().pointerDown.add(&ear, [&](PointerEvent&) {
                lastTouch = turn.frames();
                if (stopped >= 0) ++pressesAfterStop;
            });
            turn.world().stage().pointerUp.add(&ear, [&](PointerEvent&) { lastTouch = turn.frames(); });
            turn.stepped.add(&ear, [&] {
                if (stopped < 0 && (app.endTimer || turn.over())) stopped = turn.frames();
            });
            playTurn(turn, GetParam(), Manner::Right, seed);
            if (lastTouch < 0) continue; // played by moving the device or by voice
            EXPECT_LE(stopped - lastTouch, 2) << "level " << level << ", seed " << seed;
            // Nor does it stop early, while the child still has something to do.
            EXPECT_EQ(pressesAfterStop, 0) << "level " << level << ", seed " << seed;
        }
}

INSTANTIATE_TEST_SUITE_P(Sweep, EveryActivity, testing::ValuesIn(art::activityNames()),
                         [](const auto& each) { return each.param; });

} // namespace
} // namespace players
