#pragma once

#include "com/games/Activity.h"
#include "players/Simulation.h"

namespace players {

enum class Outcome { None, Right, Wrong, TimeOut };

std::string_view nameOf(Outcome outcome);

/// One turn of one activity in a simulation, under the countdown of a run's first turn.
class Turn : public Listener {
public:
    Turn(const std::string& name, int level, const Conditions& conditions);

    Simulation& world() { return world_; }
    com::games::Activity& activity() { return *activity_; }
    /// The cover has come off.
    bool started() const { return frames_ >= coverFrames; }
    Outcome outcome() const { return outcome_; }
    int frames() const { return frames_; }

    void step();
    Signal<> stepped;
    /// What the hub's repeat button does.
    void repeat();

private:
    static constexpr int coverFrames = 8;

    void update();
    void end(Outcome outcome);

    Simulation world_;
    std::string name_;
    std::shared_ptr<com::games::Activity> activity_;
    int countdown_ = 0;
    int frames_ = 0;
    Outcome outcome_ = Outcome::None;
};

} // namespace players
