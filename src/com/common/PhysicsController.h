#pragma once

#include "com/Platform.h"

namespace com::common {

/// Wobbles a clip about the place where it stood, as if on a spring that never settles.
class PhysicsController {
public:
    /// The clip must outlive the last `update`.
    explicit PhysicsController(Node& clip);

    /// One step; the owner calls it every frame.
    void update();

private:
    struct Spring {
        explicit Spring(double position);
        double step(double position);

        int rest;
        int speed;
    };

    Node* clip_;
    Spring across_;
    Spring down_;
};

} // namespace com::common
