#pragma once

#include "com/Platform.h"

namespace com::hub {

/// The end of a run: signs swing in, a kitten pops up, and after a moment the button back to the menu rises.
class GameOverPanel : public Clip {
public:
    /// The frame of `sign_mc` that wakes the kitten.
    static constexpr int kittenCue = 14;

    explicit GameOverPanel(const Symbol& symbol);

    void open();
    /// One frame of the run.
    void update();

    Clip& backToMenu = child("backToMenu");

private:
    int gameOverTimer_ = -1;
};

} // namespace com::hub
