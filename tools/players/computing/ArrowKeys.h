#pragma once

#include "players/Turn.h"

namespace players {

/// Holds the simulated device the way that an activity asks, and moves it with the arrow keys. Lying flat, it tips
/// towards the arrow. Upright, left and right lean it, and shake it when pressed in turn; up and down turn it round
/// like a wheel.
class ArrowKeys {
public:
    /// Once a frame. Each part of `arrows` is -1, 0 or 1, with right and down positive.
    void hold(Turn& turn, Point arrows);

private:
    bool flat_ = false;
    // Radians clockwise: by up and down alone, and with the lean as well.
    double wheel_ = 0;
    double angle_ = 0;
};

} // namespace players
