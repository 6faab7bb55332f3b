/*
 * Drives a run frame by frame as a small state machine. While a cover closes the phase is
 * Covering; a won turn then passes through AwardingStar, and won or lost it reaches Waiting, whose
 * countdown ends in tearDown. That either ends the run or sets up the next turn under a reversed
 * cover, which leads from Uncovering to Playing. A run's opening cover takes the same path with no
 * turn behind it. The turn and the display are optional and can vanish in the middle of a frame,
 * so update tests them again after the phases have advanced.
 */
#include "com/hub/PlayRun.h"

#include "BuildSettings.h"
#include "com/Glimmet.h"
#include "com/tools/Tools.h"
#include "platform/device/Device.h"

#include <algorithm>
#include <utility>

namespace com::hub {

using tools::Tools;

namespace {

constexpr int albumTurns = 3;
/// Each is first counted down on the frame that sets it.
constexpr int waitAfterCover = 6;
// As the countdown starts on the frame that sets it, 10 puts the teardown nine frames later, and
// the 6 above puts it five frames later.
constexpr int waitAfterStar = 10;
constexpr double wideScoresInset = 60;
constexpr double balloonScale = 1.3;
constexpr int starsBeforeRating = 150;
constexpr std::string_view storeMode = "Google";

} // namespace

// The album's row is kept as a pointer and read again for each turn, so it must outlive the run.
void PlayRun::startGame(const LevelEntry* albumChoice) {
    hub_.menu().leave();
    stage().setFrameRate(playFrameRate);
    hub_.gotoAndStop(Glimmet::playFrame);
    hub_.setShowInterface(false);

    display_.emplace(hub_, hub_.screen());
    followScreen();
    setUpPanels();
    // Everything else in Run returns to its default: five lives, an empty bag and the phase
    // Covering, which needs the cover set next. prevGame_ lies outside Run, so a run drawn from
    // the bag does not open with the activity played last before it.
    run_ = {.albumChoice = albumChoice};
    run_.cover = &covers_.playTranOut(display_->boxClip);
    stage().enterFrame.add(this, &PlayRun::update);
}

void PlayRun::followScreen() {
    const bool inset = hub_.screen().getWidescreen() && !hub_.isIOS() && !hub_.isWindows();
    if (display_) display_->layOut(hub_.screen(), inset ? wideScoresInset : 0);
}

void PlayRun::setUpPanels() {
    Clip& quitPanel = hub_.child("quitPanel");
    quitPanel.gotoAndStop(1);
    quitPanel.hide();
    quitPanel.child("yesButton").select.add(this, &PlayRun::quitGame);
    quitPanel.child("noButton").select.add(this, &PlayRun::dontQuitGame);
    starDisplay().gotoAndStop(1);
    starDisplay().hide();
    gameOver().backToMenu.click.add(this, &PlayRun::clearAll);
}

void PlayRun::update() {
    gameOver().update();
    hub_.music().update(gameOver().visible());
    // Read before the phases advance, so that a turn that is over starts to be covered in the same
    // frame. A turn set up by advanceBetweenTurns also gets its first update in that frame.
    if (turn_) readResult();
    advanceBetweenTurns();
    if (turn_) updateTurn();
    // An album run may just have ended.
    if (display_) display_->slide(hub_.showInterface(), run_.showHUD);
}

void PlayRun::readResult() {
    if (turn_->takePraise()) {
        responses_.playPraise();
        if (turn_->quick()) hub_.achievements().checkAchievements(AchievementType::QuickAnswer);
    }
    // The turn lives on while the cover closes and may still say that it is over. The phase test
    // keeps it from costing a second life or winning a second star.
    if (run_.phase == Phase::Playing && turn_->over()) endTurn();
}

void PlayRun::updateTurn() {
    turn_->update(interrupted());
    hub_.prizes().checkUnlocked();

    Progress& progress = hub_.progress();
    progress.capScores();
    run_.current = std::min(run_.current, maxScore);
    display_->showScores(run_.current, progress.best, progress.wallet());
}

bool PlayRun::interrupted() const {
    return hub_.child("quitPanel").visible() || hub_.menu().shopOpen() || hub_.prizes().showing();
}

void PlayRun::generateGame() {
    const Progress& progress = hub_.progress();
    display_->changeBackground();
    // turnsSetUp still counts only the earlier turns here, so the three turns of an album run are
    // at least level 0, 1 and 2 whatever the stars. Other runs pass 0 and go by their stars alone.
    const int difficulty =
        difficultyFor(progress.difficultyProgression, run_.current, run_.albumChoice ? run_.turnsSetUp : 0);
    const LevelEntry& row = run_.albumChoice ? *run_.albumChoice : run_.bag.draw(progress, prevGame_);
    ++run_.turnsSetUp;
    turn_.emplace(*display_, getGame(row, difficulty));
    if (!run_.albumChoice && !row.pausable) offerBonus();

    // Played in reverse, the cover ends on frame 1, which is what advanceBetweenTurns waits for
    // before it starts the turn.
    auto& uncover = covers_.playTranOut(display_->boxClip);
    uncover.reverseTransition();
    run_.cover = &uncover;
    run_.phase = Phase::Uncovering;
}

TurnPlan PlayRun::getGame(const LevelEntry& row, int difficulty) {
    // Looked up before the name is added, so that the countdown can differ between a first play
    // and a repeat. The list belongs to Run, so it starts empty with each run.
    const bool playedBefore = std::ranges::count(run_.playedThisSession, row.gameName) > 0;
    if (!playedBefore) run_.playedThisSession.push_back(row.gameName);
    prevGame_ = row.gameName;
    Progress& progress = hub_.progress();
    progress.notePlayed(row);
    progress.saveData();
    return {row, difficulty, countdownFrames(row, difficulty, run_.current, playedBefore), progress.timed};
}

void PlayRun::offerBonus() {
    const std::optional<Bonus> bonus = drawBonus(hub_.progress(), run_.lives);
    if (!bonus) return;
    Clip& balloon = display_->boxClip.addChild(create("FloatingItem"));
    balloon.setScale(balloonScale);
    balloon.setX(Tools::randBetween(200, 600));
    balloon.setY(Tools::randBetween(200, 400));
    balloon.child("balloon.item").gotoAndStop(static_cast<int>(*bonus));
    balloon.pointerDown.add(this, [this, bonus] { gainBonus(*bonus); });
    // The play area holds the balloon. This pointer lets gainBonus take it away, and clearPlayArea
    // empties it when an unpressed balloon goes with the other children.
    run_.floatingItem = &balloon;
}

void PlayRun::gainBonus(Bonus bonus) {
    std::exchange(run_.floatingItem, nullptr)->removeFromParent();
    mixer().play("PopSound");
    // drawBonus offers a life only when fewer than five are left, and turns can only take lives,
    // so the increment does not pass fullLives.
    if (bonus == Bonus::Life)
        display_->regainLife(++run_.lives);
    else
        hub_.prizes().addUnlock(bonus == Bonus::Game ? Unlock::Level : Unlock::Sticker);
    hub_.achievements().checkAchievements(AchievementType::Balloon);
}

void PlayRun::startTurn() {
    std::exchange(run_.cover, nullptr)->removeFromParent();
    run_.phase = Phase::Playing;
    run_.showHUD = true;
    hub_.setShowInterface(true);
    hub_.music().changeVolume(Music::duckedVolume);
    turn_->start();
}

void PlayRun::endTurn() {
    // Kept in the run because coverClosed needs it some frames later, and the choice of cover
    // below depends on it.
    run_.correct = turn_->won();
    run_.phase = Phase::Covering;
    run_.cover = run_.correct ? &covers_.playTranIn(display_->boxClip) : &covers_.playTranOut(display_->boxClip);
    hub_.music().changeVolume(1);
    stopAll();
    if (run_.correct) return;
    if (!turn_->praised()) responses_.playIncorrect();
    // The fifth loss brings this to 0, which tearDown answers with the game over panel. An album
    // run can lose at most three of its five lives, so it ends by its number of turns.
    display_->loseLife(--run_.lives);
}

void PlayRun::stopAll() {
    turn_->stop();
    hub_.music().stopOtherSounds();
    display_->twinkleStar();
}

// One phase may hand over to the next within a frame.
void PlayRun::advanceBetweenTurns() {
    // The tests follow the order of the phases, so a countdown begins on the frame that sets it.
    // Covering and Uncovering are entered only along with a cover, so the pointer is not null in
    // either test.
    if (run_.phase == Phase::Covering && run_.cover->currentFrame() == run_.cover->totalFrames()) coverClosed();
    if (run_.phase == Phase::AwardingStar) watchStar();
    if (run_.phase == Phase::Waiting && --run_.wait == 0) tearDown();
    if (run_.phase == Phase::Uncovering && run_.cover->currentFrame() == 1) startTurn();
}

void PlayRun::coverClosed() {
    run_.cover->stop();
    // Under a run's opening cover `correct` is still false, so no star is awarded and the wait
    // begins at once.
    run_.phase = run_.correct ? Phase::AwardingStar : Phase::Waiting;
    run_.wait = waitAfterCover;
    if (run_.correct) awardStar();
    hub_.achievements().checkAchievements(AchievementType::Stars);
    hub_.progress().saveData();
}

void PlayRun::awardStar() {
    // The run's count goes up first, because addStar compares it with the best run: the fourth
    // star passes 4.
    hub_.progress().addStar(turn_->row(), ++run_.current);
    starDisplay().show();
    starDisplay().child("star").gotoAndPlay(numbered("add", 1 + Tools::rand(starAnimations)));
    responses_.playStar();
}

void PlayRun::watchStar() {
    // The star's return to frame 1 is taken as the end of its animation. Until then this is asked
    // again on the next frame.
    if (starDisplay().child("star").currentFrame() != 1) return;
    starDisplay().gotoAndPlay(2);
    run_.phase = Phase::Waiting;
    run_.wait = waitAfterStar;
}

void PlayRun::tearDown() {
    starDisplay().hide();
    starDisplay().gotoAndStop(1);
    clearPlayArea();
    // Still zero only under the opening cover, so the menu gives way to the play controls while
    // the cover is closed.
    if (run_.turnsSetUp == 0) {
        hub_.setShowInterface(true);
        hub_.menu().hideForPlay();
        display_->setPlayForm(true);
        display_->showRepeatControl();
        if (run_.albumChoice) display_->hideLives();
    }
    if (run_.lives == 0) {
        run_.phase = Phase::GameOver;
        gameOver().open();
        hub_.setShowInterface(false);
    } else if (run_.albumChoice && run_.turnsSetUp == albumTurns) {
        clearAll();
    } else {
        generateGame();
    }
}

// The turn is torn down while its clips still exist. The cover and the balloon are children that
// have just been removed, so their pointers are emptied with them.
void PlayRun::clearPlayArea() {
    if (turn_) turn_->tearDown();
    turn_.reset();
    display_->boxClip.removeAllChildren();
    run_.cover = nullptr;
    run_.floatingItem = nullptr;
}

void PlayRun::openQuitPanel() {
    hub_.child("quitPanel").show();
}

void PlayRun::dontQuitGame() {
    mixer().play("Click");
    hub_.child("quitPanel").hide();
}

void PlayRun::quitGame() {
    // There is no turn under a run's opening cover or once the game is over, and stopAll needs
    // one.
    if (turn_) stopAll();
    // Only the play area: a prize bubble that was stopped here would hang over the menu.
    display_->boxClip.stopTree();
    clearAll();
}

// Ends a run from the quit panel, from the game over panel or after an album's third turn. The
// last happens inside update, which therefore tests the turn and the display afterwards. The
// display goes after the play area, since clearPlayArea works on it and the turn was built with
// it.
void PlayRun::clearAll() {
    stage().enterFrame.remove(this);
    clearPlayArea();
    display_->restoreControls();
    display_.reset();
    hub_.music().stop();
    hub_.showMenu();
    mixer().play("Click");
    offerRating();
}

void PlayRun::offerRating() {
    // Asks at most once in the life of this object. The total includes spent stars, so 100 in the
    // wallet and 50 spent are enough.
    if (!showRatePopup_ || hub_.progress().total < starsBeforeRating) return;
    showRatePopup_ = false;
    runtime().device().askForRating(settings::STORE_IDENTIFIER, storeMode);
}

Clip& PlayRun::starDisplay() const {
    return hub_.child("starDisplay");
}

GameOverPanel& PlayRun::gameOver() const {
    return hub_.child<GameOverPanel>("gameOver");
}

} // namespace com::hub
