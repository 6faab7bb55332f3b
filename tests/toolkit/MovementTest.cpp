/*
 * Feeds made-up sensor readings to a Movement through the simulated device and checks the angles
 * and events it derives from them. device.tilt() sends an acceleration and device.turn() a
 * rotation. Movement judges a reading against earlier ones, so the order of the calls and the
 * frames between them decide what is reported.
 */
#include "com/common/Movement.h"

#include "support/World.h"

#include <cmath>

namespace {

using namespace com;
using common::Movement;
using customEvents::CustomEvent;
using testing::ElementsAre;
using testing::IsEmpty;

class MovementTest : public support::World {
protected:
    void listenFor(std::initializer_list<std::string_view> types) {
        for (std::string_view type : types)
            movement.on(type).add(this, [this](const CustomEvent& event) { events.push_back(event.type); });
    }

    /// Swings the x acceleration between 0 and 0.5.
    void swing(int readings, int framesApart) {
        for (int i = 0; i < readings; ++i) {
            device.tilt(i % 2 * 0.5, 0, 1);
            world.step(framesApart);
        }
    }

    SimulatedDevice& device = world.device();
    Movement movement;
    std::vector<std::string_view> events;
};

TEST_F(MovementTest, GivesEachAxisItsAngleAgainstGravity) {
    EXPECT_TRUE(std::isnan(movement.getAngle("x")) && std::isnan(movement.getAccel("z")));
    EXPECT_EQ(movement.getAngle("w"), 0);
    // Angles come rounded to hundredths, so they can be compared exactly. In the last case the x
    // of 2 counts as 1, since 45 degrees is the angle of (1, 1, 0), though getAccel() still
    // returns 2.
    const std::pair<SensorReading, std::array<double, 3>> cases[] = {
        {{0, 0, 1}, {90, -90, 0}},
        {{-0.5, 0.5, 0.5}, {125.26, -54.74, 54.74}},
        {{2, 1, 0}, {45, 45, 90}},
    };
    for (const auto& [reading, angles] : cases) {
        device.tilt(reading.x, reading.y, reading.z);
        EXPECT_EQ((std::array{movement.getAngle("x"), movement.getAngle("y"), movement.getAngle("z")}), angles);
    }
    EXPECT_EQ(movement.getAccel("x"), 2);
    // With no acceleration there is no direction to measure an angle from.
    device.tilt(0, 0, 0);
    EXPECT_TRUE(std::isnan(movement.getAngle("z")));
}

TEST_F(MovementTest, IsMovingOnlyAfterAChangeOfMoreThanATenth) {
    // The first reading has nothing to differ from; the changes after it are 0.15 and 0.05.
    for (const auto& [z, moving] : {std::pair{1.0, false}, {0.85, true}, {0.8, false}}) {
        device.tilt(0, 0, z);
        EXPECT_EQ(movement.getMoving(), moving) << z;
    }
}

TEST_F(MovementTest, ATiltIsAsStrongAsTheLargestOfTheLastFourChanges) {
    listenFor({"tilt_hard", "tilt_medium", "tilt_soft", "finish_tilt"});
    device.turn(-0.9, 0, 0);
    // The changes are 0, 0.5, 0.2 and then zeros. The 0.5 keeps four readings hard; once it drops
    // out, 0.2 is the largest and gives medium, and after that 0 gives soft.
    for (double x : {0.0, 0.5, 0.7, 0.7, 0.7, 0.7, 0.7}) device.tilt(x, 0, 0);
    for (double roll : {0.6, 0.4}) {
        device.turn(roll, 0, 0);
        device.tilt(0.7, 0, 0);
    }
    EXPECT_THAT(events, ElementsAre("tilt_soft", "tilt_hard", "tilt_hard", "tilt_hard", "tilt_hard", "tilt_medium",
                                    "tilt_soft", "finish_tilt"));
}

TEST_F(MovementTest, ReportsTurningOverUntilCleanedUp) {
    listenFor({"turning_upside_down", "finish_upside_down", "finish_right_way"});
    for (double pitch : {0.0, 0.5, 0.8, -0.6}) device.turn(0, pitch, 0);
    movement.cleanUp();
    movement.cleanUp();
    device.turn(0, 0.8, 0);
    EXPECT_THAT(events, ElementsAre("turning_upside_down", "finish_upside_down", "finish_right_way"));
    EXPECT_EQ(movement.pitch, -0.6);
    EXPECT_TRUE(device.accelerometer()->reading.empty());
}

TEST_F(MovementTest, ThreeQuickSwingsAreAShakeOnceTheRotationIsKnown) {
    listenFor({CustomEvent::SHAKE});
    swing(8, 2);
    EXPECT_THAT(events, IsEmpty());
    device.turn(0, 0, 0);
    swing(4, 2);
    EXPECT_EQ(events.size(), 1U);
    swing(3, 2);
    swing(8, 10);
    EXPECT_EQ(events.size(), 1U);
}

TEST_F(MovementTest, SwingsDoNotCountWhileTurningButTwistsDo) {
    listenFor({CustomEvent::SHAKE});
    for (int i = 0; i < 6; ++i) {
        // The yaw grows steadily here, so the device counts as turning and the swings in x are
        // left out.
        device.turn(0, 0, i * 0.3);
        device.tilt(i % 2 * 0.5, 0, 1);
    }
    EXPECT_THAT(events, IsEmpty());
    // Now the yaw goes back to 0 and out again to 0.3, and this twisting makes the shake.
    for (double yaw : {0.0, 0.3}) {
        device.turn(0, 0, yaw);
        device.tilt(0, 0, 1);
    }
    EXPECT_EQ(events.size(), 1U);
}

TEST_F(MovementTest, DoesWithoutSensors) {
    // Switched off before blind is built; the fixture's own movement already has its sensors.
    device.hardware.accelerometer = device.hardware.rotationSensor = false;
    Movement blind;
    device.turn(1, 1, 1);
    blind.cleanUp();
    // -1000 is what roll holds before a first reading.
    EXPECT_EQ(blind.roll, -1000);
}

} // namespace
