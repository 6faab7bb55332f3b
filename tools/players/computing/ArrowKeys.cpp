/*
 * Turns the arrows into a tilt and a turning rate for the simulated device each frame, keeping the
 * hold and the wheel's angle from one frame to the next.
 */
#include "players/computing/ArrowKeys.h"

#include <cmath>
#include <numbers>

namespace players {
namespace {

constexpr int layFlat = 1;
constexpr double lean = 20 * std::numbers::pi / 180;
constexpr double turnPerFrame = 10 * std::numbers::pi / 180;

} // namespace

void ArrowKeys::hold(Turn& turn, Point arrows) {
    // An answer of 0 or less leaves the hold as it was last asked for.
    if (const int asked = turn.activity().initialOrientation(); asked > 0) flat_ = asked == layFlat;
    SimulatedDevice& device = turn.world().device();
    const double before = angle_;
    if (flat_) {
        device.tilt(-arrows.x * std::sin(lean), arrows.y * std::sin(lean), std::cos(lean));
    } else {
        wheel_ += arrows.y * turnPerFrame;
        angle_ = wheel_ + arrows.x * lean;
        device.tilt(-std::sin(angle_), std::cos(angle_), 0);
    }
    // The rate is in radians a second, with clockwise negative. Lying flat leaves angle_ alone, so
    // it comes to 0.
    device.turn(0, 0, (before - angle_) * stage().frameRate());
}

} // namespace players
