#pragma once

#include "com/Platform.h"

namespace com::app {

/// For Windows tablets: keeps the app full screen between two black bars, and blocks play while it is held upright.
class WindowsFeatures : public Listener {
public:
    explicit WindowsFeatures(Clip& root);

    void updateWindowsFeatures();
    Clip& getPortraitBlocker() const { return blocker_; }
    const std::array<Shape*, 2>& getBlackBars() const { return bars_; }

private:
    std::array<Shape*, 2> bars_;
    Clip& blocker_;
};

} // namespace com::app
