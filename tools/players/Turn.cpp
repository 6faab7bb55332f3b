/*
 * Runs one activity in a play area of its own, without the rest of the app. Each `step` advances
 * the simulated world, whose frame event calls `update`; that starts the turn once the cover's
 * frames have passed, moves it on and settles the outcome. Once there is an outcome, `update` does
 * nothing more and the frame count stands still.
 */
#include "players/Turn.h"

#include <utility>

namespace players {
namespace {

using namespace com::hub;

/// An activity without a row has no countdown.
LevelEntry rowOf(const std::string& name) {
    const LevelEntry* row = findLevel(name);
    return row ? *row : LevelEntry{.gameName = name};
}

} // namespace

std::string_view nameOf(Outcome outcome) {
    // The enumerator's value is the index, so the names must keep the order of `Outcome`; `at`
    // throws on a value beyond them.
    constexpr std::array names{"none", "right", "wrong", "timeout"};
    return names.at(static_cast<std::size_t>(outcome));
}

Turn::Turn(const std::string& name, int level, const Conditions& conditions)
    : world_(conditions), name_(name), area_(stage().addChild(create("PlayArea"))),
      display_(area_, com::app::ScreenGeometry(1.0 * conditions.screen.width / conditions.screen.height)) {
    display_.setPlayForm(true);
    display_.showRepeatControl();
    display_.showScores(0, 0, 0);
    area_.child("menuControls.backButton").select.add(this, &Turn::openQuitPanel);
    stage().keyDown.add(this, [this](KeyEvent& event) {
        if (event.key == Key::Escape || event.key == Key::Back) openQuitPanel();
    });
    stage().enterFrame.add(this, &Turn::update);
    const LevelEntry row = rowOf(name_);
    turn_.emplace(display_, TurnPlan{row, level, countdownFrames(row, level, 0, false)});
}

void Turn::step() {
    stepping.emit();
    world_.step();
    stepped.emit();
}

void Turn::update() {
    if (outcome_ != Outcome::None) return;
    ++frames_;
    if (turn_->takePraise()) responses_.playPraise();
    if (turn_->live() && turn_->over()) return end();
    // The count rises by one per update, so this equality holds in exactly one frame.
    if (frames_ == coverFrames) turn_->start();
    turn_->update(quitPanel_ != nullptr);
    display_.slide(true, started());
}

void Turn::end() {
    // Running out of time is tested first and takes precedence over `won`.
    outcome_ = turn_->timedOut() ? Outcome::TimeOut : turn_->won() ? Outcome::Right : Outcome::Wrong;
    turn_->stop();
    mixer().stopAll();
}

void Turn::openQuitPanel() {
    // Escape while the panel is open must not add a second one.
    if (quitPanel_) return;
    quitPanel_ = &area_.addChild(create("QuitPanel"));
    // Both buttons merely close the panel; neither ends the turn here.
    for (const char* button : {"yesButton", "noButton"})
        quitPanel_->child(button).select.add(this, &Turn::closeQuitPanel);
}

void Turn::closeQuitPanel() {
    // The pointer is cleared before the removal, so `update` sees no panel and the next Escape can
    // open a new one.
    std::exchange(quitPanel_, nullptr)->removeFromParent();
}

} // namespace players
