#pragma once

#include "com/games/Activity.h"
#include "players/Simulation.h"

namespace players {

/// One turn of an activity as a child meets it, whether by itself or in a run of the whole app.
class Sitting {
public:
    virtual ~Sitting() = default;

    virtual Simulation& world() = 0;
    virtual const com::games::Activity& scene() const = 0;
    /// The cover has come off.
    virtual bool started() const = 0;
    virtual bool over() const = 0;
    virtual int frames() const = 0;
    virtual void step() = 0;
};

} // namespace players
