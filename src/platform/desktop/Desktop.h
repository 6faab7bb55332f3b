#pragma once

#include "platform/stage/Geometry.h"

#include <memory>
#include <string>

namespace platform {

class Device;
class Runtime;

/// The real machine: a window, a speaker, and the main loop that runs the app on them in real time.
class Desktop {
public:
    /// Throws when there is no display. `icon` is an SVG file that the window shows as its own picture.
    Desktop(bool fullScreen, const std::string& icon);
    ~Desktop();

    Device& device();

    /// Shows the window and runs until it is closed or the app exits, asleep whenever nothing is due.
    /// The runtime's device is normally `device()`, but may be a simulated one.
    void run(Runtime& runtime);

    /// The arrow keys now held, as -1, 0 or 1 rightwards and downwards. The lab tilts with them.
    Point arrowKeys() const;

private:
    struct Machine;
    class Loop;

    std::unique_ptr<Machine> machine_;
};

/// Shows why the app has to stop in a small window of its own, for someone who started it from a menu and sees no
/// terminal. Does nothing where no window can be shown.
void showFailure(const std::string& message);

} // namespace platform
