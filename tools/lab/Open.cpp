#include "lab/Commands.h"

#include "platform/desktop/Desktop.h"
#include "players/Turn.h"

#include <cmath>
#include <iostream>
#include <numbers>

namespace lab {
namespace {

using namespace players;

/// Holds the simulated device the way that an activity asks, and moves it with the arrow keys. Lying flat, it tips
/// towards the arrow. Upright, left and right lean it, and up and down turn it round like a wheel.
class Hands {
public:
    void hold(int orientationAsked, Point arrows, SimulatedDevice& device) {
        if (orientationAsked > 0) flat_ = orientationAsked == layFlat;
        const double spin = flat_ ? 0 : arrows.y * turnPerFrame;
        wheel_ += spin;
        if (flat_)
            device.tilt(-arrows.x * std::sin(lean), arrows.y * std::sin(lean), std::cos(lean));
        else
            device.tilt(-std::sin(wheel_ + arrows.x * lean), std::cos(wheel_ + arrows.x * lean), 0);
        device.turn(0, 0, -spin * stage().frameRate());
    }

private:
    static constexpr int layFlat = 1;
    static constexpr double lean = 20 * std::numbers::pi / 180;
    static constexpr double turnPerFrame = 10 * std::numbers::pi / 180;

    bool flat_ = false;
    double wheel_ = 0;
};

} // namespace

int open(const Arguments& arguments) {
    Turn turn(arguments.word(0, "an activity's name"), arguments.level(), arguments.conditions());
    SimulatedDevice& device = turn.world().device();
    Desktop desktop(false);
    Hands hands;
    stage().keyDown.add(&turn, [&](const KeyEvent& event) {
        if (event.key == Key::Escape) device.exit();
    });
    stage().enterFrame.add(&turn, [&] {
        if (turn.outcome() != Outcome::None) return device.exit();
        hands.hold(turn.activity().initialOrientation(), desktop.arrowKeys(), device);
    });
    desktop.run(runtime());
    std::cout << "result=" << nameOf(turn.outcome()) << " frames=" << turn.frames() << '\n';
    return report(turn.world());
}

} // namespace lab
