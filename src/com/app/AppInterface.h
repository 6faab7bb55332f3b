#pragma once

#include "com/app/ScreenGeometry.h"

namespace platform {
struct OrientationChange;
}

namespace com::app {

/// Aids for making store artwork. Both are off in the product.
struct DeveloperModes {
    bool enableScreenshots = false;
    bool autoLaunchScreens = false;
};

/// The base of the root clip. It knows the device and the screen, owns the global mute, and quits the app.
class AppInterface : public Clip {
public:
    explicit AppInterface(const Symbol& symbol, DeveloperModes modes = {});

    /// As of the last `initApp`.
    const ScreenGeometry& screen() const { return screen_; }
    bool isIOS() const { return ios_; }
    static bool isWindows();

    bool muted() const { return appMuted_; }
    void setMuted(bool muted);
    void setGlobalVolume(double volume);
    /// Only iOS needs asking: elsewhere the screen stays awake while the app is in front.
    void keepAwake(bool awake) const;

    /// Measures the screen.
    void initApp();
    /// From now on the screen turns only between the two ways up that suit the game.
    void setOrientation();

protected:
    virtual void handleKeys(KeyEvent& event);
    virtual Clip* getAppTitle() { return nullptr; }
    static bool isBackKey(const KeyEvent& event) { return event.key == Key::Back || event.key == Key::Escape; }
    static void exitApp();

private:
    void handleActivate();
    void handleDeactivate();
    void applyVolume() const;
    void vetoOrientation(OrientationChange& change) const;
    double measureRatio() const;
    void writeImages(KeyEvent& event);

    ScreenGeometry screen_;
    bool ios_;
    bool appActivated_ = true;
    bool appMuted_ = false;
    double globalVolume_ = 1;
};

} // namespace com::app
