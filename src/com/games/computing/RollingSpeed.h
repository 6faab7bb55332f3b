#pragma once

#include <algorithm>
#include <cmath>

namespace com::games {

/// A speed kept within `limit` either way and then slowed by `friction`, which stops it but never turns it round.
inline double slowed(double speed, double limit, double friction) {
    return std::copysign(std::max(0.0, std::min(std::abs(speed), limit) - friction), speed);
}

/// The speed to the right, one frame later, of something rolling along a device tilted by so many degrees.
inline double rollingSpeed(double speed, double tilt) {
    constexpr double leastTilt = 5, topSpeed = 50, friction = 1;
    const double push = std::abs(tilt) >= leastTilt ? tilt / 5 : 0;
    return slowed(speed + push, topSpeed, friction);
}

} // namespace com::games
