#pragma once

#include "com/Platform.h"
#include "com/common/ShakeDetector.h"
#include "com/customEvents/EventSource.h"
#include "platform/device/Device.h"

#include <deque>

namespace com::common {

/// Turns the motion sensors' readings into values that an activity polls every frame. It also sends the tilt,
/// turn-over and shake events, on every reading that meets their condition.
class Movement : public customEvents::EventSource, public Listener {
public:
    static constexpr int SHAKE_TOTAL = ShakeDetector::SHAKE_TOTAL;
    static constexpr double noReading = -1000;

    /// The last reading of the rotation sensor.
    double roll = noReading;
    double pitch = noReading;
    double yaw = noReading;

    /// Starts whichever sensors the device has.
    Movement();

    /// Degrees between the axis "x", "y" or "z" and gravity; NaN before the first reading. The y angle is negative
    /// unless the x axis points up, which makes it a signed turn in the screen's plane. Any other axis gives 0.
    double getAngle(std::string_view axis) const;
    /// In g; NaN before the first reading.
    double getAccel(std::string_view axis) const;
    /// Whether the last two readings differ by more than 0.1 g on some axis.
    bool getMoving() const { return moved_; }

    int getTiltDir() const { return tiltDir_; }
    /// Holds until the next reading.
    void setTiltDir(int direction) { tiltDir_ = direction; }
    /// Without their signs.
    double getRoll() const { return currentRoll_; }
    double getYaw() const { return currentYaw_; }

    /// Stops the sensors for good. The last values stay readable.
    void cleanUp();

private:
    using Axes = ShakeDetector::Axes;

    void rotated(SensorReading reading);
    void accelerated(SensorReading reading);
    void noteChanges(const Axes& now);
    void sendTilt();

    Sensor* accelerometer_;
    Sensor* rotationSensor_;
    std::optional<Axes> acceleration_;
    std::optional<Axes> angles_;
    bool moved_ = false;
    /// The sizes of the latest changes of the x acceleration, newest last.
    std::deque<double> lastMove_;
    int tiltDir_ = 0;
    double currentRoll_ = 0;
    double currentYaw_ = 0;
    ShakeDetector shake_;
};

} // namespace com::common
