/*
 * Plays the four games steered by tilting, and checks the shared speed rule on its own.
 * holdUntil() is the clock for most of the tests: it fixes one reading, steps the turn until
 * something happens and returns the frames taken, which lets a test assert durations directly.
 * praised() and reported() separate the moment of success from the later end of the turn.
 */
#include "com/games/computing/ICT_MazeTilting.h"
#include "com/games/computing/RollingSpeed.h"
#include "players/computing/Hands.h"
#include "support/TurnTest.h"

#include <set>

namespace com::games {
namespace {

using players::Hands;
using players::Outcome;

class TiltActivities : public support::TurnTest {
protected:
    /// Holds the device like this until the condition holds or the turn ends, and returns how many frames that took.
    int holdUntil(SensorReading reading, const std::function<bool()>& condition) {
        child().device().tilt(reading.x, reading.y, reading.z);
        int frames = 0;
        // The condition is tested before each step, so one that already holds costs no frames. The
        // limit of 600 keeps a condition that is not met from hanging the test.
        for (; !condition() && turn().outcome() == Outcome::None && frames < 600; ++frames) turn().step();
        return frames;
    }
    void hold(SensorReading reading, int frames) {
        // The counter reaches 0 after exactly this many steps, unless the turn ends first or the
        // limit of 600 cuts in.
        holdUntil(reading, [&] { return frames-- == 0; });
    }
    bool praised() { return app().playRes == GlimmetInterface::right; }
    bool reported() { return app().playingGame != GlimmetInterface::undecided; }
};

TEST(RollingSpeed, HasADeadZoneFrictionAndALimit) {
    const struct {
        double speed, tilt, next;
    } cases[] = {{0, 4.9, 0}, {3, -4.9, 2}, {-0.5, 0, 0}, {0, 20, 3}, {2, -20, -1}, {49, 90, 49}, {3, NAN, 2}};
    for (const auto& each : cases) EXPECT_DOUBLE_EQ(rollingSpeed(each.speed, each.tilt), each.next) << each.tilt;
}

TEST_F(TiltActivities, PlayWaitsForTheRightHoldFollowsTheTiltAndStandsStillWhilePaused) {
    const SensorReading upright = players::uprightReading(20), flat = players::flatReading({20, 0});
    const struct {
        const char *name, *mover;
        int overlay;
    } cases[] = {{"Tilting", "rollingObj", 2},
                 {"CarTilting", "chicken", 2},
                 {"CarTilting2", "chicken", 2},
                 {"MazeTilting", "rollingObj", 1}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const bool liesFlat = each.overlay == 1;
        begin(each.name, EASY);
        const Clip& mover = scene().child(each.mover);
        const double start = mover.x();
        child().waitForStart();
        // Four hundred frames in the wrong hold, although it leans by 20, must neither start play
        // nor move anything.
        hold(liesFlat ? upright : flat, 400);
        EXPECT_EQ(scene().initialOrientation(), each.overlay);
        EXPECT_EQ(mover.x(), start);

        // The maze is first held level, so its overlay can go before the tilt that moves the ball
        // is applied.
        hold(liesFlat ? players::flatReading({}) : upright, 1);
        EXPECT_EQ(scene().initialOrientation(), 0);
        hold(liesFlat ? flat : upright, 2);
        const double moved = mover.x();
        EXPECT_GT(moved, start);

        stage().pressKey(Key::Escape);
        hold(players::uprightReading(-60), 30);
        EXPECT_EQ(mover.x(), moved);
        EXPECT_FALSE(reported());
    }
}

TEST_F(TiltActivities, ASortedItemShowsItsMarkerAndTheNextTakesNineteenFramesToLand) {
    begin("Tilting", MEDIUM);
    Hands(child()).holdUp();
    const Clip& item = scene().child("rollingObj");
    // Read before sorting, because the same clip comes back as the next item and may then show the
    // other kind.
    const bool mango = item.currentFrame() == 1;
    const SensorReading lean = players::uprightReading(mango ? -30 : 30);
    // A negative y means the sorted item has gone and the clip has been put back above the stage
    // to fall again.
    holdUntil(lean, [&] { return item.y() < 0; });
    EXPECT_EQ(scene().child("mango0").visible(), mango);
    EXPECT_EQ(scene().child("donut0").visible(), !mango);
    EXPECT_EQ(holdUntil(lean, [&] { return item.y() == 330; }), 19);
    EXPECT_EQ(item.x(), 400);
    EXPECT_FALSE(praised());
}

TEST_F(TiltActivities, TheSecondMonsterRoarsAtOnceAndTheFinaleRunsOnWhilePaused) {
    begin("CarTilting", MEDIUM);
    Hands(child()).holdUp();
    child().wait(2);
    EXPECT_TRUE(child().hasHeard("CarTiltRoar"));

    scene().child("chicken").setX(720);
    holdUntil(players::uprightReading(0), [&] { return praised(); });
    stage().pressKey(Key::Escape);
    // The game is paused here, yet the finale must still finish, 19 frames after the praise.
    EXPECT_EQ(holdUntil(players::uprightReading(0), [&] { return reported(); }), 19);
    EXPECT_EQ(app().playingGame, GlimmetInterface::right);
}

TEST_F(TiltActivities, LeavingTheRoadOnTheFinishLineIsNotPraised) {
    begin("CarTilting2", HARD);
    Hands(child()).holdUp();
    // A copy taken before steering; only its height is used afterwards, since the lean moves the
    // car sideways.
    const Rect bumper = scene().child("chicken.hitBox").stageBounds();
    holdUntil(players::uprightReading(40),
              [&] { return scene().child("finishLine").bounds().bottom() > bumper.y - 19; });
    ASSERT_FALSE(reported() || praised());
    // The finish line is now less than 19 units above the bumper and the car close to the edge, so
    // this one frame has to settle which event counts. Leaving the road wins.
    hold(players::uprightReading(49), 1);
    EXPECT_EQ(app().playingGame, GlimmetInterface::wrong);
    EXPECT_FALSE(praised());
}

TEST_F(TiltActivities, AWeightlessReadingLeavesTheCarWhereItIs) {
    begin("CarTilting2", EASY);
    Hands(child()).holdUp();
    // All three axes are zero, so the reading has no direction from which to work out a tilt.
    hold({}, 2);
    EXPECT_EQ(scene().child("chicken").x(), 400);
}

TEST_F(TiltActivities, TheFastestBallPassesThroughNoWallOfAnyMaze) {
    std::set<int> mazes;
    for (int seed = 1; seed <= 60; ++seed) {
        begin("MazeTilting", EASY, seed);
        mazes.insert(scene().currentFrame());
        Hands(child()).layFlat();
        const Clip& ball = scene().child("rollingObj");
        const Clip& walls = scene().child("walls");
        // Eighty units at once may round the end of a wall, but never go straight through its length.
        for (int frame = 0; frame < 200 && !praised(); ++frame) {
            const Point before = ball.position();
            // Each frame draws a jolt of -20 or 20 and then its axis. Against 1 on the z axis that
            // is a tilt of about 87 degrees, which drives the ball towards its top speed.
            const double jolt = 40 * (child().whim(2) - 0.5);
            hold(child().whim(2) == 0 ? SensorReading{jolt, 0, 1} : SensorReading{0, jolt, 1}, 1);
            ASSERT_TRUE(ICT_MazeTilting::board.grown(-45).contains(ball.position())) << "seed " << seed;
            for (const auto& wall : walls.children()) {
                const Rect core = wall->bounds().width > wall->bounds().height
                                      ? Rect::around(wall->bounds().centre(), 110, 24)
                                      : Rect::around(wall->bounds().centre(), 24, 100);
                // A step of eighty units is sampled every 20, less than the core's thickness of
                // 24, so a ball going straight through cannot slip between two samples.
                for (const double share : {0.25, 0.5, 0.75, 1.0})
                    ASSERT_FALSE(core.contains(before + (ball.position() - before) * share)) << "seed " << seed;
            }
        }
    }
    EXPECT_EQ(mazes.size(), 3U);
}

} // namespace
} // namespace com::games
