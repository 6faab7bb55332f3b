/*
 * Moves the root clip between splash, menu and play, and passes screen changes, keys and dialog
 * events on to the hub objects. Starting waits until the clip is on the stage; progress is then
 * loaded before the splash appears. Leaving the splash comes back through splashComplete, which
 * shows the menu, and Back on the menu can return to the splash.
 */
#include "com/Glimmet.h"

#include "com/app/Buttons.h"
#include "platform/device/Device.h"

namespace com {
namespace {

constexpr int framesBetweenMeasures = 12;

} // namespace

Glimmet::Glimmet(const Symbol& symbol, app::DeveloperModes modes) : AppControl(symbol, modes) {
    stop();
    stage().enterFrame.add(this, &Glimmet::refreshScreenSize);
    addedToStage.add(this, &Glimmet::startApp);
}

void Glimmet::startApp() {
    // Startup must run once only, even if the clip is added to the stage again.
    addedToStage.remove(this);
    initApp();
    progress_ = hub::Progress::load();
    setMuted(progress_.muted);
    runtime().device().closing.add(this, [this] { progress_.saveData(); });
    runtime().device().resized.add(this, &Glimmet::followScreen);

    achievements_.prepare();
    achievements_.checkAchievements(hub::AchievementType::Stars);
    achievements_.checkAchievements(hub::AchievementType::Unlocks);
    showSplash(true);
}

// Runs on every frame, but measures only on the splash: first on the second frame, then on every
// twelfth, about once a second at 12 frames a second.
void Glimmet::refreshScreenSize() {
    if (--sizeTimer_ == 0) {
        sizeTimer_ = framesBetweenMeasures;
        if (currentFrame() == splashFrame) followScreen();
    }
    achievements_.updateAchievements();
}

void Glimmet::followScreen() {
    initApp();
    if (currentFrame() == splashFrame)
        placeSplashControls();
    else
        menu_.followScreen();
    run_.followScreen();
    layOutScreens();
    settings_.followScreen();
    achievements_.followScreen();
}

void Glimmet::showSplash(bool playSplash) {
    stage().setFrameRate(splashFrameRate);
    // The frame is chosen before its controls and the splash clip are looked up by name.
    gotoAndStop(splashFrame);
    placeSplashControls();
    setSplashAnim(hold("splash"), playSplash);
}

void Glimmet::placeSplashControls() {
    createSplashControls(find("splashControls1"), find("splashControls2"));
}

// The menu frame must be showing before its controls are fetched. The about screen opens here only
// if it has not been seen yet.
void Glimmet::splashComplete() {
    showMenu();
    Clip& menuControls = child("menuControls");
    app::wireButton(menuControls, "backButton", this, &Glimmet::goBack);
    app::wireButton(menuControls, "aboutButton", this, &Glimmet::toggleAbout);
    music_.wireButton(menuControls.child("audioButton"));
    openAbout();
}

void Glimmet::showMenu() {
    gotoAndStop(menuFrame);
    stage().setFrameRate(menuFrameRate);
    Clip& menuTrans = child("menuTrans");
    menuTrans.gotoAndStop(menuTrans.totalFrames());
    showInterface_ = true;
    music_.playMenuMusic();
    menu_.init();
}

void Glimmet::showSettings() {
    settings_.showSettings();
}

void Glimmet::selectDialog(std::string_view buttonName, bool toggleState) {
    settings_.selectDialog(buttonName, toggleState);
}

void Glimmet::dialogClosed() {
    settings_.settingsClosed();
}

void Glimmet::handleKeys(KeyEvent& event) {
    if (currentFrame() == splashFrame)
        AppControl::handleKeys(event);
    else if (isBackKey(event))
        goBack();
}

void Glimmet::goBack() {
    if (!showInterface_) return;
    if (onMenu())
        goBackFromMenu();
    else if (currentFrame() == playFrame)
        run_.openQuitPanel();
}

// One press closes one layer: about, then the dialog, then the top panel. closeTopPanel both
// closes and reports, so the splash returns only when it had nothing to close.
void Glimmet::goBackFromMenu() {
    if (getAboutClip()) {
        clearAbout();
    } else if (getDialogClip()) {
        clearDialog();
    } else if (!menu_.closeTopPanel()) {
        music_.stop();
        menu_.leave();
        showSplash(false);
    }
}

void Glimmet::cleanUp() {
    addedToStage.remove(this);
    AppControl::cleanUp();
}

} // namespace com
