/*
 * Plays the balancing game frame by frame and compares the ball's lean with worked-out values.
 * Each test starts from the first nudge, which may go either way, so signs are taken relative to
 * it.
 */
#include "players/computing/Hands.h"
#include "support/TurnTest.h"

#include <cmath>

namespace com::games {
namespace {

class Balancing : public support::TurnTest {
protected:
    /// Plays up to the first nudge, and returns the lean that it gives.
    double nudged(int level) {
        begin("Balancing", level);
        players::Hands(child()).holdUp();
        child().wait();
        return lean();
    }

    double lean() { return scene().child("ball").rotation(); }
};

TEST_F(Balancing, ATiltAgainstTheLeanPushesTenTimesAsHardAsOneWithIt) {
    const struct {
        int level;
        double drift, tilt, push;
    } cases[] = {{EASY, 0.2, -20, -0.5}, {EASY, 0.2, 20, 0.05}, {MEDIUM, 0.5, -30, -1}, {HARD, 0.8, 20, 0.1}};
    for (const auto& each : cases) {
        const double start = nudged(each.level), side = std::copysign(1, start);
        EXPECT_NEAR(std::abs(start), each.drift, 1e-9);
        players::Hands(child()).lean(side * each.tilt);
        // In the first case 0.2 - 0.5 + 0.2 * 0.2 / 50 is -0.2992, so one frame carries the ball
        // over to the other side.
        EXPECT_NEAR(side * lean(), each.drift + each.push + each.drift * each.drift / 50, 1e-3);
        EXPECT_NEAR(scene().child("dog").rotation(), lean() - start, 1e-9);
        EXPECT_NEAR(scene().child("dog").x(), 390 + lean() - start, 1e-9);
    }
}

TEST_F(Balancing, TheFallComesAtFiftyFiveDegreesAndCannotBeWonAfterwards) {
    nudged(HARD);
    while (std::abs(lean()) < 55) {
        // Checked before each step, so a turn lost too early fails here.
        ASSERT_EQ(app().playingGame, GlimmetInterface::undecided);
        turn().step();
    }
    scene().winGame();
    EXPECT_EQ(app().playingGame, GlimmetInterface::wrong);
    EXPECT_EQ(app().playRes, GlimmetInterface::undecided);
}

TEST_F(Balancing, AReadingOfFreeFallIsSkipped) {
    const double before = nudged(EASY);
    // A reading of zero on all axes gives no direction to tilt towards.
    child().device().tilt(0, 0, 0);
    child().wait(3);
    EXPECT_EQ(lean(), before);
}

TEST_F(Balancing, TheWinStopsTheBallAndEndsTheTurnTwelveFramesLater) {
    const double before = nudged(HARD);
    for (int frame = 0; frame < 12; ++frame) {
        // Called anew on each frame, so the twelve frames must count from the first call and not
        // start over.
        scene().winGame();
        ASSERT_EQ(app().playingGame, GlimmetInterface::undecided);
        turn().step();
    }
    EXPECT_EQ(app().playingGame, GlimmetInterface::right);
    EXPECT_EQ(lean(), before);
}

} // namespace
} // namespace com::games
