/*
 * Opens one activity in a desktop window for a person to play with the arrow keys, then prints how
 * it ended.
 */
#include "lab/Commands.h"

#include "platform/base/Folders.h"
#include "platform/desktop/Desktop.h"
#include "players/computing/ArrowKeys.h"

#include <iostream>

namespace lab {

using namespace players;

int open(const Arguments& arguments) {
    Turn turn(arguments.word(0, "an activity's name"), arguments.level(), arguments.conditions());
    SimulatedDevice& device = turn.world().device();
    Desktop desktop(false, findAssetsFolder() + "/glimmet.svg");
    ArrowKeys keys;
    // Escape leaves the turn undecided, so the result printed below is then that of Outcome::None.
    stage().keyDown.add(&turn, [&](const KeyEvent& event) {
        if (event.key == Key::Escape) device.exit();
    });
    stage().enterFrame.add(&turn, [&] {
        // Once the turn is decided the device exits, and the arrow keys are no longer passed on.
        if (turn.outcome() != Outcome::None) return device.exit();
        keys.hold(turn, desktop.arrowKeys());
    });
    desktop.run(runtime());
    std::cout << "result=" << nameOf(turn.outcome()) << " frames=" << turn.frames() << '\n';
    return report(turn.world());
}

} // namespace lab
