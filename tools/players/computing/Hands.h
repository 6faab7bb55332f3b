#pragma once

#include "players/Child.h"

#include <deque>

namespace players {

/// The accelerometer's reading of an upright device turned clockwise like a wheel, which lowers its right-hand side.
SensorReading uprightReading(double degrees);
/// That of a device lying face up, with its right-hand side and its bottom edge lowered by so many degrees.
SensorReading flatReading(Point degrees);

/// A simulated child's hold on the device. Each movement feeds both sensors and lasts a frame.
class Hands {
public:
    /// What the child decides to do reaches the device `lateBy` frames afterwards.
    explicit Hands(Child& child, int lateBy = 0) : child_(child), lateBy_(lateBy) {}

    // Each waits for the cover to come off, and then does as the overlay asks until it has gone.
    void holdUp();
    void layFlat();

    /// Holds it upright, turned clockwise by so many degrees from level.
    void lean(double degrees);
    /// Holds it flat, tipped down to the right and towards the bottom edge.
    void tip(Point degrees);
    /// One frame of an ordinary shake: 20 degrees to either side, twice a second.
    void shake();

private:
    struct Grip {
        SensorReading gravity;
        double wheel = 0;
    };

    void move(const Grip& grip);
    bool overlayShows() const;

    Child& child_;
    int lateBy_;
    std::deque<Grip> intended_;
    Grip grip_{uprightReading(0)};
    int shaken_ = 0;
};

} // namespace players
