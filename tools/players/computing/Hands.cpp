/*
 * Turns the child's intended grips into matching readings for the tilt and turn sensors. Leaning,
 * tipping and shaking all pass through move, which delays them by the reaction time and lets one
 * frame go by.
 */
#include "players/computing/Hands.h"

#include <cmath>
#include <numbers>

namespace players {
namespace {

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace

SensorReading uprightReading(double degrees) {
    return {-std::sin(radians(degrees)), std::cos(radians(degrees)), 0};
}

SensorReading flatReading(Point degrees) {
    const double x = -std::sin(radians(degrees.x)), y = std::sin(radians(degrees.y));
    // What the two tips leave of a reading of length 1 goes to z. Steep tips both ways, such as 60
    // and 60 degrees, would make the root's argument negative without the floor of 0.
    return {x, y, std::sqrt(std::max(0.0, 1 - x * x - y * y))};
}

void Hands::holdUp() {
    child_.waitForStart();
    // Lifted from the lap, so that the reader sees it move.
    move({flatReading({0, 45})});
    do lean(0);
    while (overlayShows());
}

void Hands::layFlat() {
    child_.waitForStart();
    do tip({});
    while (overlayShows());
}

void Hands::lean(double degrees) {
    move({uprightReading(degrees), degrees});
}

void Hands::tip(Point degrees) {
    move({flatReading(degrees)});
}

void Hands::shake() {
    // Each call moves 60 degrees on through the sine, so six calls make one full shake.
    lean(20 * std::sin(radians(60 * ++shaken_)));
}

void Hands::move(const Grip& grip) {
    intended_.push_back(grip);
    const double before = grip_.wheel;
    // With lateBy_ at 2, the first two calls keep the starting grip and the third applies what the
    // first asked for.
    if (std::ssize(intended_) > lateBy_) {
        grip_ = intended_.front();
        intended_.pop_front();
    }
    // The sensor takes radians a second, so the change over one frame is multiplied by the frame
    // rate. It must be worked out from the grip before this one.
    child_.device().turn(0, 0, radians(before - grip_.wheel) * stage().frameRate());
    child_.device().tilt(grip_.gravity.x, grip_.gravity.y, grip_.gravity.z);
    child_.wait();
}

bool Hands::overlayShows() const {
    return child_.scene().initialOrientation() > 0;
}

} // namespace players
