/*
 * Flies the parrot through every deal of the monsters at each level, and checks how it wraps at
 * the edges and what the quit panel holds still. The fixture first finds one seed for each deal,
 * and each of those seeds is then played twice, once idle and once properly.
 */
#include "players/Sweep.h"
#include "support/TurnTest.h"

#include <set>

namespace com::games {
namespace {

using players::Manner;
using players::Outcome;

class FlappyParrot : public support::TurnTest {
protected:
    /// One seed for each of the ways in which the monsters can be dealt.
    std::vector<int> everyDeal(int level) {
        const std::size_t ways = std::array{20, 60, 120}[level];
        std::set<std::vector<double>> deals;
        std::vector<int> seeds;
        for (int seed = 1; seed < 3000 && seeds.size() < ways; ++seed) {
            begin("FlappyParrot", level, seed);
            std::vector<double> deal;
            for (const Clip* monster : scene().series("monster")) deal.push_back(monster->x());
            // A deal is known by the monsters' x positions in series order, and a seed is kept
            // only if its deal is new. Should 3000 seeds not be enough, the count below fails.
            if (deals.insert(deal).second) seeds.push_back(seed);
        }
        EXPECT_EQ(seeds.size(), ways);
        return seeds;
    }

    bool wins(int level, int seed, Manner manner) {
        begin("FlappyParrot", level, seed);
        players::playTurn(turn(), "FlappyParrot", manner, seed);
        return turn().outcome() == Outcome::Right;
    }

    double height() { return scene().child("parrot").y(); }
    /// It opens in front of everything else in the play area.
    const Clip& quitPanel() { return *stage().children().back()->asClip()->children().back()->asClip(); }
};

TEST_F(FlappyParrot, EveryDealCanBeFlownAndDoingNothingSeldomWins) {
    for (const auto& [level, arrival] : {std::pair{EASY, 145}, {MEDIUM, 175}, {HARD, 185}}) {
        const auto seeds = everyDeal(level);
        std::size_t idleWins = 0;
        for (int seed : seeds) {
            idleWins += wins(level, seed, Manner::Idle);
            EXPECT_TRUE(wins(level, seed, Manner::Right)) << "level " << level << ", seed " << seed;
            // The frames are those of the Right flight, because `wins` began it last. At EASY it
            // must end 145 + 64 = 209 frames after the cover's.
            EXPECT_EQ(turn().frames(), hub::CoverDealer::frames + arrival + 64);
        }
        // The quarter comes to 5, 15 and 30 idle wins for the 20, 60 and 120 deals.
        EXPECT_LE(idleWins, seeds.size() / 4) << "level " << level;
    }
}

TEST_F(FlappyParrot, LeavingAtOneEdgeBringsItBackAtTheOther) {
    begin("FlappyParrot", EASY);
    child().waitForStart();
    child().waitUntil([&] { return height() > 710; });
    child().wait();
    EXPECT_EQ(height(), -35);
    turn().world().tap(scene().child("flapButton").position());
    child().wait();
    // Larger heights are lower on the stage. A flap at -35 carries the parrot over the top to 720,
    // and the next frame lifts it by 30.
    EXPECT_EQ(height(), 720);
    child().wait();
    EXPECT_EQ(height(), 690);
}

TEST_F(FlappyParrot, TheQuitPanelHoldsTheFlight) {
    begin("FlappyParrot", EASY);
    child().waitForStart();
    stage().pressKey(Key::Escape);
    child().wait();
    const auto view = [&] {
        return std::tuple{height(), scene().child("backNest").x(), scene().child("monster0").currentFrame()};
    };
    const auto held = view();
    child().wait(7);
    EXPECT_EQ(view(), held);
    child().tap(quitPanel().child("noButton"));
    child().wait(3);
    EXPECT_LT(std::get<1>(view()), std::get<1>(held));
    EXPECT_NE(std::get<2>(view()), std::get<2>(held));
}

} // namespace
} // namespace com::games
