/*
 * Plays the activity frame by frame and checks when cats rise and fall, which boards they hold and
 * when a tap counts. The fixture steps a turn until a hole's clip reaches a given frame, and the
 * tests then read the frame count, board or result. The last test opens the menu untimed and steps
 * the frames itself.
 */
#include "com/games/computing/ICT_CatSplat.h"
#include "support/MenuApp.h"
#include "support/TurnTest.h"

#include <set>

namespace com::games {
namespace {

class CatSplat : public support::TurnTest {
protected:
    /// Steps on to the next time that a cat is on this frame of its rise.
    Clip& nextCatOn(int frame) {
        // Waiting comes before looking, so a second call for the same frame finds a later pop and
        // not the one just returned.
        for (;;) {
            child().wait();
            for (Clip* hole : scene().series("hole"))
                if (hole->currentFrame() == frame) return *hole;
        }
    }

    void tap(const Clip& hole) { turn().world().tap(hole.localToStage({0, 20})); }
    static int boardOf(const Clip& hole) { return hole.child("board").currentFrame(); }
};

TEST_F(CatSplat, PopsKeepTheLevelsTime) {
    const struct {
        int level, first, upTime, period;
    } cases[] = {{EASY, 64, 36, 60}, {MEDIUM, 58, 24, 42}, {HARD, 52, 12, 24}};
    for (const auto& each : cases) {
        begin("CatSplat", each.level);
        const Clip& hole = nextCatOn(2);
        EXPECT_EQ(turn().frames(), each.first + 1);
        child().waitUntil([&] { return hole.currentLabel() == "moveDown"; });
        // At EASY a cat is on frame 2 at 65, starts down at 64 + 36 = 100, and the next is on
        // frame 2 at 64 + 60 + 1 = 125.
        EXPECT_EQ(turn().frames(), each.first + each.upTime);
        nextCatOn(2);
        EXPECT_EQ(turn().frames(), each.first + each.period + 1);
    }
}

TEST_F(CatSplat, TheFirstBoardIsWrongAndThoseOfTheLastFiveSecondsAreRight) {
    std::set<int> first, middle, last;
    for (int seed = 1; seed <= 8; ++seed) {
        begin("CatSplat", HARD, seed);
        first.insert(boardOf(nextCatOn(2)));
        middle.insert(boardOf(nextCatOn(2)));
        // At HARD the second pop shows at 52 + 24 + 1 = 77, so this wait ends at 387. If the
        // period holds, the next two pops fall at 389 and 413.
        child().wait(310);
        for (int pop = 0; pop < 2; ++pop) last.insert(boardOf(nextCatOn(2)));
    }
    EXPECT_EQ(first, std::set{ICT_CatSplat::wrongBoard});
    EXPECT_EQ(middle.size(), 2U);
    EXPECT_EQ(last, std::set{ICT_CatSplat::rightBoard});
}

TEST_F(CatSplat, OnlyACatThatIsFullyUpTakesATapAndAWrongOneLosesWithoutAResponse) {
    begin("CatSplat", EASY);
    Clip& hole = nextCatOn(ICT_CatSplat::upFrame - 1);
    for (const Clip* each : scene().series("hole")) tap(*each);
    child().wait();
    ASSERT_EQ(hole.currentFrame(), ICT_CatSplat::upFrame);
    tap(hole);
    child().wait(14);
    EXPECT_EQ(app().playingGame, GlimmetInterface::undecided);
    turn().step();
    EXPECT_EQ(app().playingGame, GlimmetInterface::wrong);
    EXPECT_EQ(app().playRes, GlimmetInterface::undecided);
}

/// In a run with timed turns switched off, where no countdown counts.
class UntimedCatSplat : public support::MenuApp {};

TEST_F(UntimedCatSplat, CatsAfterTheFirstHoldRightAndWrongBoardsAlike) {
    std::set<int> boards;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        conditions.seed = seed;
        openMenu({.timed = false});
        hub->run().startGame(hub::findLevel("CatSplat"));
        stepUntil([&] { return hub->run().turn() && hub->run().turn()->live(); });
        Activity& cats = hub->run().turn()->activity();
        int pops = 0;
        for (int frames = 0; pops < 6 && frames < 1000; ++frames) {
            step();
            // The first pop is counted but its board is left out, so six pops give five boards.
            for (const Clip* hole : cats.series("hole"))
                if (hole->currentFrame() == 2 && pops++ > 0) boards.insert(hole->child("board").currentFrame());
        }
        EXPECT_EQ(pops, 6) << "seed " << seed;
    }
    EXPECT_EQ(boards, (std::set{ICT_CatSplat::rightBoard, ICT_CatSplat::wrongBoard}));
}

} // namespace
} // namespace com::games
