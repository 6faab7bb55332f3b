#pragma once

#include "com/Platform.h"

namespace com::app {

/// Runs the splash: its opening animation, then characters that react to the pointer and now and then look about.
class Splash : public Listener {
public:
    static constexpr int MIN_IDLE_TIME = 1500;
    static constexpr int RANDOM_IDLE_TIME = 1500;
    /// The characters are the children "m1" to "m15".
    static constexpr int SPLASH_CONTROL_TOTAL = 15;

    /// Without `playSplash` it starts at the animation's end. `covered` says whether another screen lies over it.
    Splash(std::shared_ptr<Clip> clip, bool playSplash, std::function<bool()> covered);

    void skipToEnd();
    /// Rewinds and silences the clip. All that is left is to destroy this.
    void clear();

private:
    void checkAnimation();
    void settle();
    void react(PointerEvent& event);
    void restFinishedCharacters();
    void armIdleTimer();
    void lookAbout();
    Clip* character(int number) const { return clip_->find(numbered("m", number)); }

    std::shared_ptr<Clip> clip_;
    std::function<bool()> covered_;
    bool started_ = false;
    Timer idleTimer_;
};

} // namespace com::app
