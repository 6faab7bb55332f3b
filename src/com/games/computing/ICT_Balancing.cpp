#include "com/games/computing/ICT_Balancing.h"

#include "com/games/Draws.h"

#include <algorithm>
#include <cmath>

namespace com::games {
namespace {

constexpr std::array<double, 3> defaultDrift{0.2, 0.5, 0.8};
constexpr std::array<double, 3> tiltDivisor{40, 30, 20};
constexpr double gravityDivisor = 50;
constexpr double fastest = 40;

// Some way apart, so that the dog's face does not flicker.
constexpr double alarmingLean = 20;
constexpr double calmLean = 12;

} // namespace

void ICT_Balancing::playFrame() {
    if (std::isnan(tilt())) return;
    const double drift = defaultDrift.at(level());
    double lean = ball_.rotation();
    momentum_ = std::clamp(momentum_ - push() - lean * drift / gravityDivisor, -fastest, fastest);
    // Only the ball is nudged, so the dog's lean trails it by that much from then on.
    if (lean == 0 && momentum_ == 0) lean = draw::coin() ? drift : -drift;
    leanTo(ball_, lean - momentum_);
    leanTo(dog_, dog_.rotation() - momentum_);
    lean = ball_.rotation();
    if (std::abs(lean) < fallAngle) return showAlarm(std::abs(lean));
    dog_.gotoAndStop("fall");
    crash();
}

/// A tilt that would deepen the lean has a tenth of the effect of one against it.
double ICT_Balancing::push() const {
    const double accel = tilt() / tiltDivisor.at(level());
    return accel * ball_.rotation() > 0 ? accel / 10 : accel;
}

void ICT_Balancing::leanTo(Clip& clip, double degrees) {
    clip.setRotation(degrees);
    clip.setX(centreX + clip.rotation());
}

void ICT_Balancing::showAlarm(double lean) {
    if (lean >= alarmingLean) dog_.gotoAndStop("wobble");
    if (lean <= calmLean) dog_.gotoAndStop(1);
}

void ICT_Balancing::winGame() {
    if (finished() || app.killed()) return;
    stopPlay();
    winAfter(finaleFrames);
    dog_.gotoAndStop("celebrate");
    child("audience").gotoAndStop("celebrate");
}

} // namespace com::games
