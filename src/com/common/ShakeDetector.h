#pragma once

#include "com/Platform.h"

#include <array>

namespace com::common {

/// Recognises a shake: several quick changes of direction on any one axis of turning or of acceleration.
class ShakeDetector {
public:
    static constexpr int SHAKE_TOTAL = 3;

    using Axes = std::array<double, 3>;

    /// Takes the values at the time `now`, in milliseconds. After a shake the counting starts afresh.
    bool completesShake(const Axes& acceleration, const Axes& rotation, double now);
    void reset() { records_.reset(); }

private:
    /// One axis, as it was at its last counted change or when its time last ran out.
    struct Record {
        double pos = 0;
        double time = 0;
        int dir = 0;
        int count = 0;

        bool completesShake(double value, double threshold, double now);
    };
    struct Records {
        std::array<Record, 3> shakePos;
        std::array<Record, 3> shakeRotate;

        bool completeShake(const Axes& acceleration, const Axes& rotation, double now);
    };

    std::optional<Records> records_;
};

} // namespace com::common
