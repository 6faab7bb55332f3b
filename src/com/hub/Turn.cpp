/*
 * Runs one activity from its creation to its removal. The constructor puts it on display and sends
 * INIT, `start` sets it going, and `update` then drives it each frame until `stop` kills it and
 * `tearDown` takes it off the display. Results are read from the activity's interface, while a
 * time-out is recorded here.
 */
#include "com/hub/Turn.h"

namespace com::hub {

using game::GlimmetInterface;

// The fields are initialised in the order the class declares them, and each of `row_`,
// `timeOutWins_`, `timed_` and `countdown_` feeds a later one, so that order must be kept.
// Balancing is timed even when the plan says no.
Turn::Turn(PlayDisplay& display, const TurnPlan& plan)
    : display_(display), row_(plan.row), timeOutWins_(row_.gameName == "Balancing"), timed_(plan.timed || timeOutWins_),
      countdown_(display.timer, plan.fullTimer, timed_), gameClip_(create<games::Activity>(row_.gameName)),
      orientClip_(create("Orientation")) {
    display_.boxClip.addChild(gameClip_);
    display_.boxClip.addChild(orientClip_);
    orientClip_->hide();
    orientClip_->gotoAndStop(1);

    display_.stackMusicButton(row_.gameName == "DogDrop");
    display_.offerPause(gameClip_->pauseButton() != nullptr);
    display_.repeatPressed().add(this, &Turn::repeatAudio);
    display_.pausePressed().add(this, &Turn::pauseGame);
    gameClip_->triggerGame("INIT", plan.difficulty);
}

void Turn::start() {
    live_ = true;
    gameClip_->triggerGame("START");
}

bool Turn::takePraise() {
    // A stopped turn gives no praise, even if "right" is still to be read from the killed
    // activity.
    if (praised_ || stopped_ || gameClip_->getInterface().playRes != GlimmetInterface::right) return false;
    praised_ = true;
    return true;
}

bool Turn::over() const {
    return timedOut_ || gameClip_->getInterface().playingGame != GlimmetInterface::undecided;
}

bool Turn::won() const {
    return !timedOut_ && gameClip_->getInterface().playingGame == GlimmetInterface::right;
}

void Turn::update(bool interrupting) {
    if (row_.motionMode) showOrientation();
    const bool running = live_ && !interrupting;
    if (running)
        run();
    else
        countdown_.hold();
    // Before `start` and after `stop` the countdown winds back, whereas an interruption only holds
    // it.
    if (!live_) countdown_.windBack();
    if (row_.pausable) gameClip_->pauseGame(!running);
}

void Turn::showOrientation() {
    const int frame = gameClip_->initialOrientation();
    orientClip_->setVisible(frame > 0);
    if (frame > 0) orientClip_->gotoAndStop(frame);
}

void Turn::run() {
    const bool timerEnabled = !row_.timerNeedsToStop || gameClip_->getTimerEnabled();
    const bool answered = praised_ || gameClip_->getInterface().endTimer;
    // Falls on each running frame, even while the countdown is held. From 24 it reaches 0 on the
    // 24th, when `quick` turns false, and it rests at -1.
    if (achieveTimer_ > -1) --achieveTimer_;
    if (timed_ && countdown_.limited() && timerEnabled && !answered && !orientClip_->visible())
        count();
    else
        countdown_.hold();
}

void Turn::count() {
    countdown_.count();
    if (row_.gameName == "CatSplat") gameClip_->setCurTime(countdown_.framesLeft());
    if (countdown_.framesLeft() != 0) return;
    // Balancing is told that it has won, and its result then ends the turn; elsewhere the time-out
    // itself ends it.
    if (timeOutWins_)
        gameClip_->winGame();
    else
        timedOut_ = true;
}

void Turn::repeatAudio() {
    try {
        gameClip_->getInterface().repeatAudio();
    } catch (const Error&) {
        // It names no instruction, or has been killed. It may still have one of its own to replay.
    }
    gameClip_->triggerGame("REPEATAUDIO");
}

void Turn::pauseGame() {
    gameClip_->pauseGame(display_.togglePause());
}

void Turn::stop() {
    live_ = false;
    stopped_ = true;
    if (auto* sounds = gameClip_->soundManager()) sounds->kill();
    gameClip_->kill();
    display_.offerPause(false);
}

void Turn::tearDown() {
    countdown_.hold();
    gameClip_->stopTree();
    gameClip_->removeFromParent();
    orientClip_->removeFromParent();
}

} // namespace com::hub
