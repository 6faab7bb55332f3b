/*
 * Drives one turn from two sides: messages reach `handle` through the interface, and the stage's
 * frame event calls `step`. "init" draws the question and opens the way for `update`, "start"
 * begins play, and `finish` leaves the result in the interface, where the hub reads it. `kill`
 * cuts off the frame event and the listeners.
 */
#include "com/games/Activity.h"

namespace com::games {

Activity::Activity(const Symbol& symbol, std::string instruction)
    : Clip(symbol), app({&Activity::handle, this}, std::move(instruction)) {
    stage().enterFrame.add(this, &Activity::step);
}

void Activity::triggerGame(std::string_view trig, int diff) {
    if (app.killed()) return;
    if (trig == "INIT") app.test(diff);
    if (trig == "START") app.triggerStart();
    if (trig == "REPEATAUDIO") repeatInstruction();
}

void Activity::handle(std::string_view message) {
    if (message == GlimmetInterface::INIT) {
        generateQuestion();
        asked_ = true;
    } else if (message == GlimmetInterface::START) {
        started_ = true;
        startGame();
    }
}

void Activity::step() {
    if (victoryDelay_.tick()) finish(true);
    if (asked_) update();
}

void Activity::pauseGame(bool pause) {
    if (app.killed() || pause == paused_) return;
    paused_ = pause;
    pauseChanged();
}

void Activity::kill() {
    if (!app.killed()) {
        stage().enterFrame.remove(this);
        stage().removeListeners(this);
        setTakesInput(false);
        setMuted(true);
        disableInput();
        cleanUp();
    }
    // Comes last, because `killed()` guards the block above and the subclass hooks there still
    // find a live interface.
    app.kill();
}

void Activity::finish(bool answer) {
    disableInput();
    if (!answer) app.playResponse(false);
    app.complete(answer);
    trace(answer ? "correct" : "wrong");
}

void Activity::praise() {
    disableInput();
    app.playResponse(true);
}

// `frames` must be at least 1: with 12, the twelfth `step` from now calls `finish(true)`, but 0
// would count straight to the idle value -1 and never finish.
void Activity::winAfter(int frames) {
    praise();
    victoryDelay_.start(frames);
}

SoundChannel Activity::playSound(std::string_view name, PlayOptions options) {
    return muted() ? SoundChannel() : mixer().play(name, options);
}

} // namespace com::games
