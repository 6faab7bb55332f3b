/*
 * Runs the settings page and the way from it to a reset, through the gate and then the confirm
 * page. Button presses arrive at selectDialog, which reads them by the page that is showing. The
 * game list and the difficulty scroller are built on the settings page's clips, so showSettings
 * makes them anew and they are dropped before the gate takes the page's place. Changes go straight
 * into the hub's progress; the timer is saved at once, the list of activities when settingsClosed
 * runs.
 */
#include "com/hub/SettingsPage.h"

#include "com/Glimmet.h"
#include "com/app/ParentalGate.h"

namespace com::hub {

void SettingsPage::showSettings() {
    hub_.showDialog("settings");
    hub_.addDialogButton("resetButton");
    hub_.addDialogToggle("timerButton", hub_.progress().timed);
    hub_.addDialogButton("closeButton");
    hub_.music().wireButton(dialog().child("audioButton"));
    MenuPanel::pinCloseButton(dialog(), hub_.screen());

    hub_.menu().gamesAlbum().setupGames();
    scroller_.emplace(dialog().hold("difficultyScroller"), hub_.progress());
    buildList();
    // Stays in force until settingsClosed sets the rate for the screen beneath.
    stage().setFrameRate(slidingFrameRate);
}

void SettingsPage::followScreen() {
    if (hub_.getDialogFrame() == "gate") MenuPanel::pinCloseButton(dialog(), hub_.screen());
    if (hub_.getDialogFrame() != "settings") return;
    // The wide layout stands on a different frame from the one labelled "settings", so the current
    // frame tells which layout is up.
    const bool laidOutWide = dialog().currentFrame() != dialog().frameOf("settings");
    // Each layout has a list of its own.
    if (laidOutWide != hub_.screen().getWidescreen())
        showSettings();
    else
        MenuPanel::pinCloseButton(dialog(), hub_.screen());
}

void SettingsPage::buildList() {
    GameList& list = list_.emplace(dialog(), listLayout(hub_.screen().getWidescreen()));
    for (const LevelEntry& row : levels()) {
        if (!isListed(row)) continue;
        const Clip& button = list.add(row);
        button.child("tickCircle").show();
        button.child("gameTick").show();
        showTick(button, row);
    }
    list.chosen.add(this, &SettingsPage::releaseGameSettings);
    stage().enterFrame.add(&list, &GameList::update);
    dialog().child("gameLimit").hide();
    showCount();
}

bool SettingsPage::isListed(const LevelEntry& row) const {
    return hub_.progress().subjectOn(row) && !hub_.progress().isLocked(row);
}

void SettingsPage::releaseGameSettings(const LevelEntry& row, Clip& button) {
    mixer().play("Click");
    const Progress& progress = hub_.progress();
    // Only switching off can be refused. With three playable, a tap on one that is on shows the
    // limit, while a tap on one that is off is accepted and makes four.
    const bool refused = !progress.isDisabled(row) && progress.getGameTotal().playable() <= fewestGamesOn;
    dialog().child("gameLimit").setVisible(refused);
    if (refused) return;
    switchGame(row);
    showTick(button, row);
    showCount();
    hub_.menu().gamesAlbum().setupGames();
}

// Only listed activities stay switched off: those of a subject that is off come back on with it.
void SettingsPage::switchGame(const LevelEntry& tapped) {
    std::vector<std::string> off;
    // The comparison flips the state of the tapped row and keeps that of the others. The row is
    // recognised by its address, so `tapped` must be an element of the table and not a copy.
    for (const LevelEntry& row : levels())
        if (isListed(row) && hub_.progress().isDisabled(row) != (&row == &tapped)) off.emplace_back(row.gameName);
    // Replaced only after the loop, because isDisabled reads the old list until then.
    hub_.progress().levelsDisabled = std::move(off);
}

void SettingsPage::showTick(const Clip& button, const LevelEntry& row) const {
    const bool off = hub_.progress().isDisabled(row);
    button.child("gameTick").gotoAndStop(off ? GameList::tickOffFrame : GameList::tickOnFrame);
}

void SettingsPage::showCount() const {
    // With 20 activities, of which 5 are locked and 3 switched off, the text is "12 / 15".
    const GameTotal games = hub_.progress().getGameTotal();
    dialog().child<TextField>("gameLog").setText(std::to_string(games.playable()) + " / " +
                                                 std::to_string(games.levelTotal - games.lockedTotal));
}

void SettingsPage::selectDialog(std::string_view buttonName, bool toggleState) {
    // Taken once as a copy, so that a press is judged by the page it was made on even when
    // handling it changes the page.
    const std::string page = hub_.getDialogFrame();
    if (page == "settings") {
        if (buttonName == "resetButton") askForGrownUp();
        if (buttonName == "closeButton") hub_.clearDialog();
        if (buttonName == "timerButton") {
            hub_.progress().timed = toggleState;
            hub_.progress().saveData();
        }
    } else if (page == "gate") {
        if (buttonName == "closeButton") {
            app::ParentalGate::clearIn(dialog());
            showSettings();
        }
    } else if (page == "confirm") {
        // The list and the scroller were dropped on the way to the gate, so going back means
        // setting up the whole page again.
        if (buttonName == "noButton") showSettings();
        if (buttonName == "yesButton") {
            resetActivity();
            hub_.clearDialog();
        }
    }
}

// A reset loses every star and sticker, and its confirm page asks only for a tick, which any child can press.
void SettingsPage::askForGrownUp() {
    dropControls();
    hub_.showDialog("gate");
    hub_.addDialogButton("closeButton");
    MenuPanel::pinCloseButton(dialog(), hub_.screen());
    auto& gate = dialog().child<app::ParentalGate>("gate");
    // The confirm page opens on this signal, so the question has to be answered before a reset is
    // offered.
    gate.passed.add(this, &SettingsPage::askToReset);
    gate.ask();
}

void SettingsPage::askToReset() {
    app::ParentalGate::clearIn(dialog());
    hub_.showDialog("confirm");
    hub_.addDialogButton("yesButton");
    hub_.addDialogButton("noButton");
}

void SettingsPage::resetActivity() {
    hub_.progress().reset();
    // The reset has put the muted setting back to false, and this makes the hub agree with it.
    hub_.setMuted(false);
    if (hub_.onMenu()) hub_.menu().progressReset();
}

void SettingsPage::settingsClosed() {
    dropControls();
    hub_.progress().saveData();
    // Settings can be closed over the menu or elsewhere, and each has a rate of its own to return
    // to.
    stage().setFrameRate(hub_.onMenu() ? Glimmet::menuFrameRate : Glimmet::splashFrameRate);
    hub_.menu().setStarsAnimating(true);
}

void SettingsPage::dropControls() {
    scroller_.reset();
    list_.reset();
}

// Needs an open dialog, since the hub's pointer is followed without a test.
Clip& SettingsPage::dialog() const {
    return *hub_.getDialogClip();
}

} // namespace com::hub
