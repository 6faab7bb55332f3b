#pragma once

#include "platform/device/Device.h"

namespace platform {

/// Thins a real sensor's readings, which may come hundreds of times a second, to the interval that is wanted.
class SensorPace {
public:
    /// The app tells movement by the change from one reading to the next. Any closer together, and an ordinary turn
    /// of the device would pass for holding it still.
    static constexpr double usualIntervalMs = 100;

    /// Sends the reading, unless it comes too soon after the last one sent.
    void offer(Sensor& sensor, SensorReading reading, double nowMs) {
        const double interval = sensor.interval > 0 ? sensor.interval : usualIntervalMs;
        if (lastSentAt_ && nowMs - *lastSentAt_ < interval) return;
        lastSentAt_ = nowMs;
        sensor.reading.emit(reading);
    }

private:
    std::optional<double> lastSentAt_;
};

} // namespace platform
