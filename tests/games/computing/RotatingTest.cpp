/*
 * Turns a simulated device and checks how the visible character follows it, snaps into its outline
 * and ends the turn. beginWithOutlineAt() has to run first in the turn-based tests, because it
 * finds the character and outline that they inspect. After that each reading goes through feel(),
 * which advances exactly one frame, so the number of calls is also the elapsed time.
 */
#include "com/games/computing/ICT_Rotating.h"
#include "players/computing/Hands.h"
#include "support/TurnTest.h"

#include <numbers>
#include <set>

namespace com::games {
namespace {

class Rotating : public support::TurnTest {
protected:
    /// Begins play with the outline turned by so many degrees.
    void beginWithOutlineAt(double degrees) {
        // Tries one seed after another until the wanted angle is dealt. The test for seed 1 comes
        // first so that outline is not dereferenced while it is still null.
        for (std::uint64_t seed = 1; seed == 1 || outline->rotation() != degrees; ++seed) {
            begin("Rotating", EASY, seed);
            child().waitForStart();
            for (const auto& pair : ICT_Rotating::pairs)
                if (scene().child(pair.character).visible()) {
                    character = &scene().child(pair.character);
                    outline = &scene().child(pair.outline);
                }
        }
        for (double degrees : {20, 0}) show(degrees);
    }

    /// One frame with the device upright and turned so as to put the character at this angle. It has no rotation
    /// sensor.
    void show(double degrees) { feel(players::uprightReading(-degrees)); }

    void feel(SensorReading gravity) {
        child().device().tilt(gravity.x, gravity.y, gravity.z);
        turn().step();
    }

    Clip* character = nullptr;
    Clip* outline = nullptr;
};

TEST_F(Rotating, NoDirectionRepeatsAndUprightIsNeitherFirstNorLastButOne) {
    const struct {
        int dir, fits, target;
        std::set<int> next;
    } cases[] = {{0, 0, 3, {1, 2, 3}}, {2, 1, 3, {0, 1, 3}}, {2, 2, 3, {1, 3}}, {1, 1, 2, {2, 3}}};
    // The current direction is missing from each expected set. Direction 0 is missing too when one
    // more fit reaches the target, as with 2 of 3 or 1 of 2.
    const players::Simulation chance;
    for (const auto& each : cases) {
        std::set<int> drawn;
        for (int i = 0; i < 100; ++i) drawn.insert(ICT_Rotating::drawDirection(each.dir, each.fits, each.target));
        EXPECT_EQ(drawn, each.next);
    }
}

TEST_F(Rotating, AHalfTurnFitsFromEitherSideWithinTenDegrees) {
    // From -171 the outline at 180 is 9 degrees away across the wrap, so it snaps; at exactly ten
    // degrees, 170 and -170, the character keeps its own angle.
    for (const auto& [angle, result] : {std::pair{171, 180}, {-171, 180}, {170, 170}, {-170, -170}}) {
        beginWithOutlineAt(180);
        show(angle);
        EXPECT_NEAR(character->rotation(), result, 0.05);
    }
}

TEST_F(Rotating, LaidBackItFollowsTheRotationSensorOnlyWhileMovingAndNeverWithoutOne) {
    beginWithOutlineAt(180);
    feel({0, 0.6, 0.8});
    EXPECT_EQ(character->rotation(), 0);

    // A quarter turn in one second, in hands that are not quite steady.
    child().device().turn(0, 0, std::numbers::pi / 2);
    for (int frame = 0; frame < 12; ++frame) feel({frame % 2 == 0 ? 0.15 : 0, 0.6, 0.8});
    EXPECT_NEAR(character->rotation(), 90, 5);
    // This repeats the previous gravity reading, so the device counts as still although the sensor
    // reports turning. Following it for another frame would add 7.5 degrees.
    feel({0, 0.6, 0.8});
    EXPECT_NEAR(character->rotation(), 90, 5);
}

TEST_F(Rotating, AFitFillsTheOutlineAndTheLastIsPraisedAfterSevenFramesAndEndsAfterNineteen) {
    beginWithOutlineAt(90);
    show(90);
    for (int frame = 1; frame <= 4; ++frame) show(0);
    EXPECT_NEAR(character->scaleX(), outline->scaleX(), 1e-9);
    EXPECT_EQ(character->rotation(), 90);
    EXPECT_FALSE(outline->visible());
    child().wait(16);
    EXPECT_EQ(character->scaleX(), 1);
    EXPECT_TRUE(outline->visible());

    // At 30 the character is still outside the ten degrees, so the closing fit comes with the
    // reading of 0 and the frames are counted from there.
    for (double degrees : {30, 0}) show(degrees);
    for (int frame = 1; frame <= 19; ++frame) {
        turn().step();
        EXPECT_EQ(app().playRes == GlimmetInterface::right, frame >= 7) << frame;
        EXPECT_EQ(app().playingGame == GlimmetInterface::right, frame == 19) << frame;
    }
}

} // namespace
} // namespace com::games
