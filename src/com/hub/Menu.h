#pragma once

#include "com/Platform.h"

namespace com {
class Glimmet;
}

namespace com::hub {

/// The menu frame, with its start button and the albums and panels that open over it.
class Menu : public Listener {
public:
    explicit Menu(Glimmet& hub) : hub_(hub) {}

    /// On every arrival, once the root shows the menu frame and the music has started.
    void init();
    /// Just before the root leaves for the splash or for a run: stops the per-frame work and the falling stars.
    void leave() {}
    /// Under a run's opening cover: takes what is left of the menu out of sight.
    void hideForPlay();
    /// Closes the first open one of the subjects, the achievements, the shop and the two albums; false when none is.
    bool closeTopPanel() { return false; }
    /// Play is held meanwhile.
    bool shopOpen() const { return false; }

private:
    Glimmet& hub_;
};

} // namespace com::hub
