/*
 * Runs the menu from `init`, which wires the buttons and the per-frame `updateMenus`, to `leave`,
 * which undoes both. The start button's clip is the clock for entering a run: `startGameAnim` sets
 * it playing, and `updateMenus` starts the game when it nears its end. The albums call back into
 * the menu to hide controls, change the frame rate and hold the stars still.
 */
#include "com/hub/Menu.h"

#include "com/Glimmet.h"
#include "com/app/Buttons.h"
#include "com/tools/Tools.h"

namespace com::hub {
namespace {

constexpr int praiseSounds = 9;
// Added to a star's rotation on each menu frame.
constexpr double buttonStarTurn = 0.5;

} // namespace

Menu::Menu(Glimmet& hub) : hub_(hub), fallingStars_(hub) {}

void Menu::init() {
    // Paired with the removal in `leave`; without that, a second arrival would add the listener
    // again.
    stage().enterFrame.add(this, &Menu::updateMenus);
    placeControls();
    showScenery(true);
    showMainButtons(true);
    wireButtons();
    startButton().gotoAndStop(1);
    starting_ = false;
    hub_.child("shopWindow").hide();
    starsAnimating_ = true;
    fallingStars_.setupFallingStars(hub_.progress().total);
    stickerAlbum_.setupAlbum();
    // Comes after the main buttons are shown and the stars set moving, because an album that
    // reopens hides the buttons and stops the stars again.
    gamesAlbum_.arrive();
    showHonours();
}

void Menu::placeControls() {
    hub_.screen().placeStrip(hub_.child("menuControls"), app::Edge::LEFT);
    for (const char* name : {"achievementControls", "shopControls"})
        hub_.screen().placeStrip(hub_.child(name), app::Edge::RIGHT);
}

// The panels are laid out off the menu as well; `layOut` does nothing for a closed one.
void Menu::followScreen() {
    if (hub_.onMenu()) placeControls();
    subjects_.layOut();
    achievements_.layOut();
    shop_.layOut();
}

// Listeners are later removed by the object they were added with, so each button wired here needs
// its match in `unwireButtons`.
void Menu::wireButtons() {
    Clip& start = startButton();
    start.setHandCursor(true);
    start.pointerDown.add(this, &Menu::startDown);
    // Sliding onto the button lights it just as pressing does, and sliding off puts it out, so a
    // run begins only where the pointer is let go over it.
    start.pointerOver.add(this, &Menu::startDown);
    start.pointerOut.add(this, &Menu::startUp);
    start.pointerUp.add(this, &Menu::startGameAnim);

    hub_.child("stickerButton").select.add(&stickerAlbum_, &StickerAlbum::openStickers);
    hub_.child("gamesButton").select.add(&gamesAlbum_, &GamesAlbum::openGamesAlbum);
    hub_.child("menuControls.settingsButton").select.add(this, &Menu::openSettings);
    app::wireButton(hub_, "shopControls.shopButton", &shop_, &Shop::openShop);
    app::wireButton(hub_, "shopControls.subjects", &subjects_, &SubjectsPanel::openSubjects);
    app::wireButton(hub_, "achievementControls.achievementButton", &achievements_, &AchievementPanel::openAchievements);
}

void Menu::unwireButtons() {
    startButton().removeListeners(this);
    hub_.child("stickerButton").select.remove(&stickerAlbum_);
    hub_.child("gamesButton").select.remove(&gamesAlbum_);
    hub_.child("menuControls.settingsButton").select.remove(this);
    // Once the start button is pressed, no panel may open over the run that is about to begin: a child's second tap
    // on the shop would hide it there.
    hub_.child("shopControls.shopButton").select.remove(&shop_);
    hub_.child("shopControls.subjects").select.remove(&subjects_);
    hub_.child("achievementControls.achievementButton").select.remove(&achievements_);
}

void Menu::leave() {
    stage().enterFrame.remove(this);
    unwireButtons();
    fallingStars_.disableFallingStars();
}

void Menu::hideForPlay() {
    showScenery(false);
    showMainButtons(false);
    gamesAlbum_.discard();
}

// Closes one layer at a time, the panels before the albums beneath them. The result tells the
// caller whether anything was there to close.
bool Menu::closeTopPanel() {
    if (subjects_.isOpen())
        subjects_.closeSubjects();
    else if (achievements_.isOpen())
        achievements_.closeAchievements();
    else if (shop_.isOpen())
        shop_.closeShop();
    else if (stickerAlbum_.isOpen())
        stickerAlbum_.closeStickers();
    else if (gamesAlbum_.isOpen())
        gamesAlbum_.closeGames();
    else
        return false;
    return true;
}

void Menu::progressReset() {
    gamesAlbum_.setupGames();
    stickerAlbum_.setupAlbum();
    fallingStars_.setupFallingStars(hub_.progress().total);
}

// Called as the album starts to rise. The main buttons are left alone here, since they go only
// when it arrives.
void Menu::giveWayToAlbum() {
    showControls(false);
    starsAnimating_ = false;
    stage().setFrameRate(slidingFrameRate);
}

void Menu::albumGone() {
    showControls(true);
    starsAnimating_ = true;
    stage().setFrameRate(Glimmet::menuFrameRate);
}

void Menu::showControls(bool shown) {
    for (const char* name : {"menuControls", "achievementControls", "shopControls"}) hub_.child(name).setVisible(shown);
}

void Menu::showMainButtons(bool shown) {
    for (const char* name : {"startButton", "stickerButton", "gamesButton"}) hub_.child(name).setVisible(shown);
}

void Menu::showScenery(bool shown) {
    hub_.child("menuBG").setVisible(shown);
    for (Clip* star : hub_.series("buttonStar")) star->setVisible(shown);
}

// One menu frame. The honours are read afresh each time, so a purchase or an unlocking shows
// without anyone reporting it.
void Menu::updateMenus() {
    showHonours();
    stickerAlbum_.update();
    gamesAlbum_.update();
    // A burst would send the start button back to "idle", and the run would never begin.
    if (starsAnimating_ && !starting_) {
        fallingStars_.update();
        turnButtonStars();
    }
    hub_.prizes().checkUnlocked();
    // Fires one frame before the clip's last: for a clip of 30 frames, at 29. Until the button is
    // let go the clip is held on frame 1 or "go", so this waits.
    if (startButton().currentFrame() == startButton().totalFrames() - 1) hub_.run().startGame();
}

void Menu::showHonours() {
    const Progress& progress = hub_.progress();
    // Frame 2 is the background for a wallet that has reached `maxScore`.
    hub_.child("menuBG").gotoAndStop(progress.wallet() >= maxScore ? 2 : 1);
    const auto honour = [](Clip& button, bool earned) {
        for (Clip* star : button.series("star")) {
            star->setVisible(earned);
            star->play();
        }
    };
    honour(hub_.child("stickerButton"), progress.stickersBought() == stickerCount);
    honour(hub_.child("gamesButton"), progress.tempLocked().empty());
}

// Neighbouring stars turn opposite ways: the first by 0.5, the second by -0.5, and so on.
void Menu::turnButtonStars() {
    double turn = buttonStarTurn;
    for (Clip* star : hub_.series("buttonStar")) {
        star->setRotation(star->rotation() + turn);
        turn = -turn;
    }
}

void Menu::startDown() {
    startButton().gotoAndStop("go");
}

void Menu::startUp() {
    startButton().gotoAndStop(1);
}

void Menu::startGameAnim() {
    mixer().play("Click");
    stage().setFrameRate(playFrameRate);
    fallingStars_.putBehindStartButton();
    // From here on, `startDown` or `startUp` would stop the clip and the run would never start, so
    // the listeners go before it plays.
    unwireButtons();
    // Holds the falling stars back in `updateMenus` until the next `init`.
    starting_ = true;
    hub_.child("menuControls").hide();
    hub_.setShowInterface(false);
    // `startDown` had stopped the clip on this label; now it plays on from there.
    startButton().gotoAndPlay("go");
    mixer().play(numbered("GlimmetRight", tools::Tools::rand(praiseSounds)) + "Sound");
    hub_.music().playRunMusic();
}

void Menu::openSettings() {
    mixer().play("Click");
    // The stars stay still until `setStarsAnimating`, `albumGone` or `init` sets them going.
    starsAnimating_ = false;
    hub_.showSettings();
}

Clip& Menu::startButton() const {
    return hub_.child("startButton");
}

} // namespace com::hub
