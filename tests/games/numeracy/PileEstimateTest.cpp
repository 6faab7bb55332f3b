/*
 * Checks the drawn piles for placement and size, then steps the game frame by frame through a look
 * behind the curtain. The layout test uses the fixture's begin and collects one outline per pile
 * size. The two timing tests build their own world and activity and send INIT before START, so
 * that they control each step and can pause at an exact frame.
 */
#include "com/games/numeracy/NUM_PileEstimate.h"
#include "support/TurnTest.h"

#include <map>
#include <set>

namespace com::games {
namespace {

using players::seen;

class PileEstimate : public support::TurnTest {};

TEST_F(PileEstimate, EveryOrangeOfEveryPileLiesInTheOpenAndApartAndABiggerPileLooksBigger) {
    const std::set<int> expected[]{{2, 3, 4, 5}, {4, 5, 6, 7, 8}, {10, 20, 30, 40, 50}};
    constexpr Rect betweenTheCurtains{144, 108, 512, 350};
    for (int level : {EASY, MEDIUM, HARD}) {
        std::map<int, Rect> heaps;
        for (int seed = 1; seed <= 25; ++seed) {
            begin("PileEstimate", level, seed);
            std::vector<Rect> oranges;
            for (const auto* orange : players::picturesIn(scene().child("pile"))) {
                const Rect box = orange->stageBounds();
                EXPECT_TRUE(betweenTheCurtains.contains(box)) << "level " << level << ", orange " << oranges.size();
                for (const Rect& other : oranges) EXPECT_GT(distance(box.centre(), other.centre()), 0.9 * box.width);
                oranges.push_back(box);
            }
            // The at call throws on an empty pile, so a scene without oranges cannot pass
            // unnoticed.
            Rect heap = oranges.at(0);
            for (const Rect& orange : oranges) heap = heap.united(orange);
            // The key is the number of oranges, so a later seed with the same count replaces the
            // earlier outline.
            heaps[static_cast<int>(oranges.size())] = heap;
        }
        std::set<int> sizes;
        for (const auto& [size, heap] : heaps) sizes.insert(size);
        // The level serves as the index, so the expected sets must stay in the order EASY, MEDIUM,
        // HARD.
        EXPECT_EQ(sizes, expected[level]);
        if (level != HARD) continue;
        // The outline alone tells ten apart from the next ten: one more layer, or a wider foot.
        for (auto smaller = heaps.begin(), bigger = std::next(smaller); bigger != heaps.end(); ++smaller, ++bigger)
            EXPECT_TRUE(bigger->second.height > smaller->second.height + 30 ||
                        bigger->second.width > smaller->second.width + 30)
                << smaller->first << " and " << bigger->first;
    }
}

TEST_F(PileEstimate, APeekHidesTheNumbersAndHoldsTheCountdownAndAPauseLengthensIt) {
    players::Simulation world;
    const auto game = create<Activity>("PileEstimate");
    world.stage().addChild(game);
    game->triggerGame("INIT", EASY);
    game->triggerGame("START");
    world.step(70 + 20);
    ASSERT_TRUE(game->getTimerEnabled());

    world.tap(game->child("curtain_button").position());
    game->pauseGame(true);
    world.step(30);
    EXPECT_EQ(game->child("curtain_mc").currentFrame(), 1);
    game->pauseGame(false);
    // After the pause the peek needs the full 70 + 20 steps, like the opening look. This stops one
    // short, so the 30 paused steps must not have counted.
    world.step(70 + 19);
    EXPECT_FALSE(game->getTimerEnabled() || seen(game->child("answer4")));
    world.step();
    EXPECT_TRUE(game->getTimerEnabled() && seen(game->child("answer4")));
}

TEST_F(PileEstimate, APauseJustAsTheLookEndsLetsTheCurtainShutAndStayShut) {
    players::Simulation world;
    const auto game = create<Activity>("PileEstimate");
    world.stage().addChild(game);
    game->triggerGame("INIT", EASY);
    game->triggerGame("START");
    world.step(70);
    game->pauseGame(true);
    world.step(20);
    // The pause is not lifted here, so the curtain has to finish closing by itself within the 20
    // steps above and then hold its frame.
    for (int frame = 0; frame < 40; ++frame, world.step())
        ASSERT_EQ(game->child("curtain_mc").currentFrame(), NUM_PileEstimate::closedFrame);
}

} // namespace
} // namespace com::games
