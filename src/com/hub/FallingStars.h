#pragma once

#include "com/Platform.h"

namespace com::hub {

/// The stars that burst from the start button and fall back. They spell out the lifetime total: a big one for each
/// hundred, a medium one for each ten and a small one for each unit.
class FallingStars {
public:
    static constexpr int count = 30;
    static constexpr int firstMedium = 11;
    static constexpr int firstBig = 21;
    static constexpr double parkedY = 1000;

    /// `root` holds the stars and the start button.
    explicit FallingStars(Clip& root) : root_(root) {}

    void setupFallingStars(int total);
    void disableFallingStars();
    /// One frame of the bursts and the flight.
    void update();
    /// So that they hide none of its animation.
    void putBehindStartButton();

private:
    struct Star {
        std::shared_ptr<Clip> clip;
        /// Per frame, with y upwards.
        Point velocity;
        bool clockwise = true;

        bool parked() const { return clip->y() >= parkedY; }
    };

    void burst(Clip& startButton);
    void fly(Star& star, const Clip& startButton);

    Clip& root_;
    /// Only those that the total calls for.
    std::vector<Star> starArray_;
    /// Frames until the next burst.
    int nextStarsplosion_ = -1;
};

} // namespace com::hub
