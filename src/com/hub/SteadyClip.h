#pragma once

#include "com/Platform.h"

namespace com::hub {

/// A clip whose contents play at twelve frames a second, however fast the stage runs. The menu changes its frame rate
/// to slide and scroll, and its characters must not hurry with it. Every steady clip keeps the same beat, taken from
/// the clock, so that on the stage's frames between two beats nothing of theirs changes and nothing need be drawn.
class SteadyClip : public Clip {
public:
    explicit SteadyClip(const Symbol& symbol);

private:
    void paceNextTick();
    void pause(Clip& clip);
    void resume();

    std::vector<std::weak_ptr<Node>> paused_;
    /// The beat that the contents last played on.
    long long beat_;
};

} // namespace com::hub
