#pragma once

#include "com/Platform.h"

namespace com::hub {

/// A clip whose contents play at twelve frames a second, however fast the stage runs. The menu changes its frame rate
/// to slide and scroll, and its characters must not hurry with it.
class SteadyClip : public Clip {
public:
    explicit SteadyClip(const Symbol& symbol);

private:
    void paceNextTick();
    void pause(Clip& clip);
    void resume();

    std::vector<std::weak_ptr<Node>> paused_;
    double credit_ = 0;
};

} // namespace com::hub
