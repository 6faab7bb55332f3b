#pragma once

#include "com/app/AboutScreen.h"
#include "com/app/AppInterface.h"
#include "com/app/DialogScreen.h"
#include "com/app/LinkScreen.h"
#include "com/app/Splash.h"
#include "com/app/WindowsFeatures.h"

namespace com::app {

/// The app's front door: the splash with its buttons, and the about, links and dialog screens that open over it.
class AppControl : public AppInterface {
public:
    using AppInterface::AppInterface;

    /// With `showOnce` it offers a play button, and opens only if it has never been seen; without, a close button.
    void openAbout(bool showOnce = true);
    AboutScreen* getAboutClip() const { return about_; }
    void clearAbout();
    /// Removes an open about screen, and says whether one had been seen before it.
    bool closeAboutInGame();

    /// Opens the dialog at a page, or moves the open one there.
    void showDialog(std::string_view dialogFrame);
    void addDialogButton(std::string_view buttonName, std::string_view clipName = {}, int pos = 0);
    void addDialogToggle(std::string_view buttonName, bool toggleState);
    /// The dialog's page; empty when it is closed.
    std::string getDialogFrame() const { return dialog_ ? dialog_->currentLabel() : ""; }
    DialogScreen* getDialogClip() const { return dialog_; }
    void clearDialog();

    LinkScreen* getLinksClip() const { return links_; }

    /// Null on any other system.
    WindowsFeatures* createWindowsFeatures();

protected:
    /// Lays the two groups of buttons out for the screen and wires them. Either may be null.
    void createSplashControls(Clip* left, Clip* right);
    void setSplashAnim(std::shared_ptr<Clip> clip, bool playSplash = true);
    /// Lays the about and links screens out again, if they are open.
    void layOutScreens();
    void handleKeys(KeyEvent& event) override;
    virtual void cleanUp();

    /// The splash's play button has been pressed and the splash cleared.
    virtual void splashComplete() {}
    /// The player is past both the splash and the about screen.
    virtual void showActivity() {}
    virtual void showSettings() {}
    virtual void selectDialog(std::string_view /*buttonName*/, bool /*toggleState*/) {}
    /// The dialog has gone, whichever way it was closed.
    virtual void dialogClosed() {}
    virtual void updateLinksInActivity() {}

private:
    void wireSplashButton(const Clip& controls, std::string_view name, void (AppControl::*action)());
    void leaveSplash();
    void clearSplash();
    void showAbout() { openAbout(false); }
    void playFromAbout();
    void reportDialogButton();
    void openLinks();
    void clearLinks();
    void quit();

    template <class Screen>
    Screen* open(std::string_view symbol);

    std::optional<Splash> splash_;
    std::vector<std::shared_ptr<Clip>> splashButtons_;
    AboutScreen* about_ = nullptr;
    LinkScreen* links_ = nullptr;
    DialogScreen* dialog_ = nullptr;
    std::optional<WindowsFeatures> windowsFeatures_;
    bool aboutShown_ = false;
};

} // namespace com::app
