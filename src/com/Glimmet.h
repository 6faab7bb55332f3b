#pragma once

#include "com/app/AppControl.h"
#include "com/hub/Achievements.h"
#include "com/hub/Menu.h"
#include "com/hub/Music.h"
#include "com/hub/PlayRun.h"
#include "com/hub/PrizeBubble.h"
#include "com/hub/Progress.h"
#include "com/hub/SettingsPage.h"

namespace com {

/// The hub: the root clip, whose three frames are the splash, the menu and play. It owns one object for each of its
/// concerns, through which they reach one another, and it leads from screen to screen.
class Glimmet : public app::AppControl {
public:
    static constexpr int splashFrame = 1;
    static constexpr int menuFrame = 2;
    static constexpr int playFrame = 3;
    static constexpr int splashFrameRate = 12;
    static constexpr int menuFrameRate = 24;

    explicit Glimmet(const Symbol& symbol, app::DeveloperModes modes = {});

    hub::Progress& progress() { return progress_; }
    hub::Music& music() { return music_; }
    hub::Achievements& achievements() { return achievements_; }
    hub::PrizeBubble& prizes() { return prizes_; }
    hub::Menu& menu() { return menu_; }
    hub::SettingsPage& settings() { return settings_; }
    hub::PlayRun& run() { return run_; }

    bool onMenu() const { return currentFrame() == menuFrame; }
    void showMenu();
    void showSettings() override;

    /// Whether the bottom controls are in use. While they are not, Back does nothing.
    bool showInterface() const { return showInterface_; }
    void setShowInterface(bool shown) { showInterface_ = shown; }

private:
    void startApp();
    void refreshScreenSize();
    void followScreen();
    void showSplash(bool playSplash);
    void placeSplashControls();
    void splashComplete() override;
    void toggleAbout() { openAbout(false); }

    void selectDialog(std::string_view buttonName, bool toggleState) override;
    void dialogClosed() override;

    void handleKeys(KeyEvent& event) override;
    void goBack();
    void goBackFromMenu();
    void cleanUp() override;
    Clip* getAppTitle() override { return find("appTitle"); }

    hub::Progress progress_;
    hub::Music music_;
    hub::Achievements achievements_{*this};
    hub::PrizeBubble prizes_{*this};
    hub::Menu menu_{*this};
    hub::SettingsPage settings_{*this};
    hub::PlayRun run_{*this};
    bool showInterface_ = false;
    /// Frames until the splash next measures the screen.
    int sizeTimer_ = 2;
};

} // namespace com
