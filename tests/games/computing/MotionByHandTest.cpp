// The activities as a person would play them: through sensors that read as fast as real ones, or with the arrow keys.
#include "platform/device/SensorPace.h"
#include "players/computing/ArrowKeys.h"
#include "players/computing/Hands.h"
#include "support/TurnTest.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace com::games {
namespace {

using std::numbers::pi;

class MotionByHand : public support::TurnTest {
protected:
    bool playing() { return turn().outcome() == players::Outcome::None && turn().frames() < players::Child::patience; }

    /// Turns an upright device to `degreesAt` each second, with both its sensors reading 240 times a second.
    players::Outcome playWithSensors(const std::function<double(double)>& degreesAt) {
        constexpr double rate = 240;
        SensorPace gravityPace, rotationPace;
        for (int count = 1; playing(); ++count) {
            const double now = count / rate, degrees = degreesAt(now);
            const double radiansASecond = (degreesAt(now - 1 / rate) - degrees) * rate * pi / 180;
            gravityPace.offer(*child().device().accelerometer(), players::uprightReading(degrees), 1000 * now);
            rotationPace.offer(*child().device().rotationSensor(), {0, 0, radiansASecond}, 1000 * now);
            if (count % 20 == 0) turn().step();
        }
        return turn().outcome();
    }

    /// Fingers change keys only four times a second.
    players::Outcome playWithKeys(const std::function<Point()>& choose) {
        players::ArrowKeys keys;
        for (Point held; playing(); turn().step()) {
            if (turn().frames() % 3 == 0) held = choose();
            keys.hold(turn(), held);
        }
        return turn().outcome();
    }
};

TEST_F(MotionByHand, AnOrdinaryShakeAndAnOrdinaryTurnAreEnough) {
    begin("ShakingMonsters", HARD);
    EXPECT_EQ(playWithSensors([](double seconds) { return 20 * std::sin(4 * pi * seconds); }), players::Outcome::Right);

    // Quarter turns of a second each, from rest to rest.
    begin("Rotating", EASY);
    const auto quarters = [](double seconds) { return 90 * (seconds - std::sin(2 * pi * seconds) / (2 * pi)); };
    EXPECT_EQ(playWithSensors(quarters), players::Outcome::Right);
}

TEST_F(MotionByHand, TheArrowKeysCanWinAtTheHardestLevel) {
    begin("ShakingMonsters", HARD);
    double side = 1;
    EXPECT_EQ(playWithKeys([&] { return Point{side = -side, 0}; }), players::Outcome::Right);

    begin("Rotating", HARD);
    EXPECT_EQ(playWithKeys([] { return Point{0, 1}; }), players::Outcome::Right);

    begin("Balancing", HARD);
    double before = 0;
    const auto againstTheLean = [&] {
        const double lean = scene().child("dog").rotation(), heading = lean + 2 * (lean - std::exchange(before, lean));
        return Point{std::abs(heading) < 8 ? 0 : -std::copysign(1, heading), 0};
    };
    EXPECT_EQ(playWithKeys(againstTheLean), players::Outcome::Right);
}

} // namespace
} // namespace com::games
