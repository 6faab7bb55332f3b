#pragma once

#include "com/Platform.h"

namespace com::common {

/// The path of a thrown thing. After its `frames` steps it is over the target but `GRAVITY` × `frames` / 2 above it,
/// which leaves room for a landing; further steps continue the fall.
class ArcFlight {
public:
    static constexpr double GRAVITY = 10;

    ArcFlight(double x0, double y0, double x1, double y1, int frames)
        : position_{x0, y0}, speed_{(x1 - x0) / frames, (y1 - y0 - GRAVITY * frames * frames / 2) / frames} {}

    void nextFrame() {
        position_ = position_ + speed_;
        speed_.y += GRAVITY;
    }

    double getX() const { return position_.x; }
    double getY() const { return position_.y; }

private:
    Point position_;
    Point speed_;
};

} // namespace com::common
