/*
 * Keeps the latest values of two sensors that report independently. Rotation readings set roll,
 * pitch and yaw and send the turn-over events. Acceleration readings update the angles and the
 * change history, then combine them with the last rotation to send tilt and shake events. Tilts
 * and shakes are therefore judged at the pace of the accelerometer, not of the rotation sensor.
 */
#include "com/common/Movement.h"

#include "com/tools/Tools.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <utility>

namespace com::common {
namespace {

using customEvents::CustomEvent;
using Axes = ShakeDetector::Axes;

constexpr double rotationIntervalMs = 100;
constexpr double movingThreshold = 0.1;
/// A tilt is as strong as the largest change among so many readings.
constexpr std::size_t tiltReadings = 4;

/// Halves go upward.
double toNearest(double value, double parts) {
    return std::floor(value * parts + 0.5) / parts;
}

// Each angle is the arc cosine of the component's share of the vector's length. For (0.6, 0.8, 0)
// the x angle is 53.13 and the y angle 36.87; with x at -0.6 they become 126.87 and -36.87.
Axes anglesAgainst(Axes gravity) {
    for (double& component : gravity) component = std::clamp(toNearest(component, 1000), -1.0, 1.0);
    const double length = std::hypot(gravity[0], gravity[1], gravity[2]);
    const auto angleOf = [length](double component) {
        return toNearest(tools::Tools::radToDeg(std::acos(component / length)), 100);
    };
    return {angleOf(gravity[0]), gravity[0] > 0 ? angleOf(gravity[1]) : -angleOf(gravity[1]), angleOf(gravity[2])};
}

double valueOn(std::string_view axis, const std::optional<Axes>& values) {
    // Tested first, so an unknown axis gives 0 even before a reading, and the index below stays
    // within 0 to 2.
    if (axis != "x" && axis != "y" && axis != "z") return 0;
    return values ? (*values)[axis.front() - 'x'] : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

Movement::Movement()
    : accelerometer_(runtime().device().accelerometer()), rotationSensor_(runtime().device().rotationSensor()) {
    if (accelerometer_) accelerometer_->reading.add(this, &Movement::accelerated);
    if (rotationSensor_) {
        rotationSensor_->interval = rotationIntervalMs;
        rotationSensor_->reading.add(this, &Movement::rotated);
    }
}

double Movement::getAngle(std::string_view axis) const {
    return valueOn(axis, angles_);
}

double Movement::getAccel(std::string_view axis) const {
    return valueOn(axis, acceleration_);
}

void Movement::cleanUp() {
    // The pointers are nulled as they are read, so a second call finds no sensor to detach.
    for (Sensor* sensor : {std::exchange(accelerometer_, nullptr), std::exchange(rotationSensor_, nullptr)})
        if (sensor) sensor->reading.remove(this);
    lastMove_.clear();
    shake_.reset();
}

void Movement::rotated(SensorReading reading) {
    roll = reading.x;
    pitch = reading.y;
    yaw = reading.z;
    currentYaw_ = std::abs(yaw);
    trace((std::ostringstream() << roll << ' ' << pitch << ' ' << yaw).str());

    // The higher limit is tested first, since a pitch above 0.7 also exceeds 0.2. From -0.5 to 0.2
    // nothing is sent.
    if (pitch > 0.7)
        dispatchEvent({CustomEvent::FINISH_UPSIDE_DOWN});
    else if (pitch > 0.2)
        dispatchEvent({CustomEvent::TURNING_UPSIDE_DOWN});
    else if (pitch < -0.5)
        dispatchEvent({CustomEvent::FINISH_RIGHT_WAY});
}

void Movement::accelerated(SensorReading reading) {
    const Axes now{reading.x, reading.y, reading.z};
    // Must run before `acceleration_` is overwritten, because it compares the new reading with the
    // old one.
    noteChanges(now);
    acceleration_ = now;
    angles_ = anglesAgainst(now);
    tiltDir_ = roll > 0 ? -1 : 1;
    currentRoll_ = std::abs(roll);
    sendTilt();
    // Waits for a real rotation, or the jump away from `noReading` would count as a turn.
    if (roll != noReading && shake_.completesShake(now, {roll, pitch, yaw}, runtime().now()))
        dispatchEvent({CustomEvent::SHAKE});
}

void Movement::noteChanges(const Axes& now) {
    // The first reading is compared with itself and so counts as no change.
    const Axes before = acceleration_.value_or(now);
    const auto change = [&](std::size_t axis) { return std::abs(now[axis] - before[axis]); };
    moved_ = std::max({change(0), change(1), change(2)}) > movingThreshold;
    lastMove_.push_back(change(0));
    if (lastMove_.size() > tiltReadings) lastMove_.pop_front();
}

void Movement::sendTilt() {
    // `noteChanges` has just added an entry, so the list is not empty. Changes of 0.05, 0.3, 0.1
    // and 0.02 give 0.3, a medium tilt.
    const double strength = std::ranges::max(lastMove_);
    if (currentRoll_ > 0.8)
        dispatchEvent({strength >= 0.4   ? CustomEvent::TILT_HARD
                       : strength >= 0.1 ? CustomEvent::TILT_MEDIUM
                                         : CustomEvent::TILT_SOFT});
    else if (currentRoll_ < 0.5)
        dispatchEvent({CustomEvent::FINISH_TILT});
}

} // namespace com::common
