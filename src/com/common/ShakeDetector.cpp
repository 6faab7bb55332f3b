/*
 * Keeps a record for each axis of turning and acceleration, and counts reversals that are large
 * enough and follow each other quickly enough. The first call only sets the starting values.
 */
#include "com/common/ShakeDetector.h"

#include <cmath>

namespace com::common {
namespace {

constexpr double windowMs = 750;
constexpr double rotationThreshold = 0.2;
constexpr double accelerationThreshold = 0.4;

} // namespace

bool ShakeDetector::completesShake(const Axes& acceleration, const Axes& rotation, double now) {
    if (!records_) {
        const auto startFrom = [now](const Axes& axes) {
            // The direction starts at 0, which matches neither way, so the first large move counts
            // whichever way it goes.
            return std::array{Record{axes[0], now}, Record{axes[1], now}, Record{axes[2], now}};
        };
        records_ = Records{startFrom(acceleration), startFrom(rotation)};
        return false;
    }
    if (!records_->completeShake(acceleration, rotation, now)) return false;
    reset();
    return true;
}

bool ShakeDetector::Records::completeShake(const Axes& acceleration, const Axes& rotation, double now) {
    bool rotating = false;
    for (std::size_t axis = 0; axis < rotation.size(); ++axis) {
        // Compared before the record is updated, since a counted change moves `pos` to the new
        // value.
        rotating = rotating || std::abs(rotation[axis] - shakeRotate[axis].pos) > rotationThreshold;
        if (shakeRotate[axis].completesShake(rotation[axis], rotationThreshold, now)) return true;
    }
    // Turning swings gravity between the axes, which would pass for shaking.
    if (rotating) return false;
    for (std::size_t axis = 0; axis < acceleration.size(); ++axis)
        if (shakePos[axis].completesShake(acceleration[axis], accelerationThreshold, now)) return true;
    return false;
}

// The window runs from the last counted change and not from the first. Starting at 0, values of
// 0.5, 0 and 0.5 at 100 ms steps with a threshold of 0.4 raise the count to 1, 2 and 3, which
// completes the shake.
bool ShakeDetector::Record::completesShake(double value, double threshold, double now) {
    const int direction = value > pos ? 1 : -1;
    if (std::abs(now - time) >= windowMs)
        *this = {value, now, direction, 0};
    else if (direction != dir && std::abs(value - pos) > threshold)
        *this = {value, now, direction, count + 1};
    return count >= SHAKE_TOTAL;
}

} // namespace com::common
