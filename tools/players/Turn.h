#pragma once

#include "com/hub/CoverDealer.h"
#include "com/hub/Responses.h"
#include "com/hub/Turn.h"
#include "players/Sitting.h"

namespace players {

enum class Outcome { None, Right, Wrong, TimeOut };

std::string_view nameOf(Outcome outcome);

/// One turn of one activity in a simulation, under the hub's display and the countdown of a run's first turn. It has
/// no music and no balloon, and its cover is unseen. Back or Escape holds play behind the quit panel.
class Turn : public Sitting, public Listener {
public:
    Turn(const std::string& name, int level, const Conditions& conditions);

    Simulation& world() override { return world_; }
    com::games::Activity& activity() { return turn_->activity(); }
    const com::games::Activity& scene() const override { return turn_->activity(); }
    bool over() const override { return outcome_ != Outcome::None; }
    bool started() const override { return frames_ >= coverFrames; }
    Outcome outcome() const { return outcome_; }
    int frames() const override { return frames_; }

    void step() override;
    /// Before and after each frame.
    Signal<> stepping, stepped;
    /// What the hub's repeat button does.
    void repeat() { turn_->repeatAudio(); }

private:
    static constexpr int coverFrames = com::hub::CoverDealer::frames;

    void update();
    void end();
    void openQuitPanel();
    void closeQuitPanel();

    Simulation world_;
    std::string name_;
    Clip& area_;
    com::hub::PlayDisplay display_;
    com::hub::Responses responses_;
    std::optional<com::hub::Turn> turn_;
    Clip* quitPanel_ = nullptr;
    int frames_ = 0;
    Outcome outcome_ = Outcome::None;
};

} // namespace players
