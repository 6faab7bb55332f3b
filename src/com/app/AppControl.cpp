/*
 * Runs the splash and the screens that open over it. Each screen is created as a child, remembered
 * by a pointer that is null while it is closed, and taken away through close. Play clears the
 * splash, calls splashComplete and then showActivity, which waits for the about screen if that is
 * being shown for the first time.
 */
#include "com/app/AppControl.h"

#include "com/app/Buttons.h"

#include <algorithm>
#include <utility>

namespace com::app {
namespace {

/// Returns whether the screen was open.
template <class Screen>
bool close(Screen*& screen) {
    if (!screen) return false;
    screen->cleanUp();
    // The pointer is cleared before the clip is removed, so it never outlasts the screen.
    std::exchange(screen, nullptr)->removeFromParent();
    return true;
}

} // namespace

template <class Screen>
Screen* AppControl::open(std::string_view symbol) {
    if (splash_) splash_->skipToEnd();
    return &addChild(create<Screen>(symbol));
}

void AppControl::createSplashControls(Clip* left, Clip* right) {
    if (left) {
        screen().placeStrip(*left, Edge::LEFT);
        wireSplashButton(*left, "settingsButton", &AppControl::showSettings);
        wireSplashButton(*left, "aboutButton", &AppControl::showAbout);
        wireSplashButton(*left, "likeButton", &AppControl::openLinks);
    }
    if (right) {
        screen().placeStrip(*right, Edge::RIGHT);
        wireSplashButton(*right, "playButton", &AppControl::leaveSplash);
        // On iOS the close button is hidden instead of wired to quit.
        if (!isIOS())
            wireSplashButton(*right, "closeButton", &AppControl::quit);
        else if (Clip* closeButton = right->find("closeButton"))
            closeButton->hide();
    }
}

void AppControl::wireSplashButton(const Clip& controls, std::string_view name, void (AppControl::*action)()) {
    if (!controls.find(name)) return;
    wireButton(controls, name, this, action);
    auto button = controls.hold(name);
    // A new layout can wire the same buttons again, so each is listed only once.
    if (std::ranges::count(splashButtons_, button) == 0) splashButtons_.push_back(std::move(button));
}

void AppControl::setSplashAnim(std::shared_ptr<Clip> clip, bool playSplash) {
    splash_.emplace(std::move(clip), playSplash, [this] { return about_ || links_ || dialog_; });
}

void AppControl::layOutScreens() {
    if (about_) about_->layOut(screen());
    if (links_) links_->layOut(screen());
}

void AppControl::leaveSplash() {
    clearSplash();
    clearDialog();
    splashComplete();
    // If splashComplete has just opened the about screen for the first time, aboutShown_ is still
    // false and playFromAbout calls showActivity later.
    if (aboutShown_) showActivity();
}

void AppControl::clearSplash() {
    if (splash_) splash_->clear();
    splash_.reset();
    // A button that has lost its parent is skipped, since it is retired through the parent and its
    // name.
    for (const auto& button : std::exchange(splashButtons_, {}))
        if (button->parent()) retireButton(*button->parent(), button->name());
}

void AppControl::openAbout(bool showOnce) {
    if (aboutShown_ && showOnce) return;
    clearAbout();
    about_ = open<AboutScreen>("About");
    about_->initScreen(screen(), showOnce);
    about_->cancelled.add(this, &AppControl::clearAbout);
    about_->playChosen.add(this, &AppControl::playFromAbout);
}

void AppControl::playFromAbout() {
    clearAbout();
    showActivity();
}

void AppControl::clearAbout() {
    // Seen means closed at least once, not merely opened.
    if (close(about_)) aboutShown_ = true;
}

bool AppControl::closeAboutInGame() {
    // Must be read before clearAbout, which sets aboutShown_: closing the first about screen gives
    // false, a later one true.
    const bool seenBefore = about_ && aboutShown_;
    clearAbout();
    return seenBefore;
}

void AppControl::showDialog(std::string_view dialogFrame) {
    // An open dialog is reused, so its signal is connected only once.
    if (!dialog_) {
        dialog_ = open<DialogScreen>("DialogBox");
        dialog_->selectButton.add(this, &AppControl::reportDialogButton);
    }
    dialog_->gotoAndStop(dialogFrame);
    screen().sizeClip(*dialog_, dialog_->currentFrame() + 2);
}

void AppControl::addDialogButton(std::string_view buttonName, std::string_view clipName, int pos) {
    if (dialog_) dialog_->addButton(screen(), buttonName, clipName, pos);
}

void AppControl::addDialogToggle(std::string_view buttonName, bool toggleState) {
    if (dialog_) dialog_->addToggle(buttonName, toggleState);
}

void AppControl::reportDialogButton() {
    if (dialog_) selectDialog(dialog_->getButton(), dialog_->getToggleState(dialog_->getButton()));
}

void AppControl::clearDialog() {
    if (close(dialog_)) dialogClosed();
}

void AppControl::openLinks() {
    clearLinks();
    links_ = open<LinkScreen>("Links");
    links_->initScreen(screen(), isIOS());
    links_->cancelled.add(this, &AppControl::clearLinks);
    updateLinksInActivity();
}

void AppControl::clearLinks() {
    close(links_);
}

WindowsFeatures* AppControl::createWindowsFeatures() {
    if (isWindows() && !windowsFeatures_) windowsFeatures_.emplace(*this);
    return windowsFeatures_ ? &*windowsFeatures_ : nullptr;
}

// Back closes one screen at a time and quits only when none is open.
void AppControl::handleKeys(KeyEvent& event) {
    if (!isBackKey(event)) return;
    if (about_)
        clearAbout();
    else if (links_)
        clearLinks();
    else if (dialog_)
        clearDialog();
    else
        quit();
}

void AppControl::cleanUp() {
    clearSplash();
    clearAbout();
    clearLinks();
    clearDialog();
}

void AppControl::quit() {
    // A virtual call, so a derived class also cleans up before the app exits.
    cleanUp();
    exitApp();
}

} // namespace com::app
