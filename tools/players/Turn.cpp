#include "players/Turn.h"

#include "com/hub/Levels.h"

namespace players {
namespace {

com::hub::LevelEntry rowOf(const std::string& name) {
    const auto* row = com::hub::findLevel(name);
    return row ? *row : com::hub::LevelEntry{};
}

} // namespace

std::string_view nameOf(Outcome outcome) {
    constexpr std::array names{"none", "right", "wrong", "timeout"};
    return names.at(static_cast<std::size_t>(outcome));
}

Turn::Turn(const std::string& name, int level, const Conditions& conditions)
    : world_(conditions), name_(name), countdown_(com::hub::countdownFrames(rowOf(name), level, 0, false)) {
    stage().enterFrame.add(this, &Turn::update);
    activity_ = create<com::games::Activity>(name);
    stage().addChild(activity_);
    activity_->triggerGame("INIT", level);
}

void Turn::step() {
    world_.step();
    stepped.emit();
}

void Turn::repeat() {
    try {
        activity_->getInterface().repeatAudio();
    } catch (const Error&) {
        // It speaks for itself, or has been killed.
    }
    activity_->triggerGame("REPEATAUDIO");
}

void Turn::update() {
    if (outcome_ != Outcome::None) return;
    const auto row = rowOf(name_);
    const auto& app = activity_->getInterface();
    if (++frames_ == coverFrames) activity_->triggerGame("START");
    if (row.pausable) activity_->pauseGame(!started());
    if (!started()) return;
    if (app.playingGame != app.undecided) return end(app.playingGame == app.right ? Outcome::Right : Outcome::Wrong);

    if (countdown_ == 0 || app.endTimer || activity_->initialOrientation() > 0 || !activity_->getTimerEnabled()) return;
    activity_->setCurTime(--countdown_);
    if (countdown_ > 0) return;
    if (name_ == "Balancing") return activity_->winGame();
    end(Outcome::TimeOut);
}

void Turn::end(Outcome outcome) {
    outcome_ = outcome;
    if (auto* sounds = activity_->soundManager()) sounds->kill();
    activity_->kill();
    mixer().stopAll();
}

} // namespace players
