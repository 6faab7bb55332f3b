#pragma once

#include "platform/stage/Symbol.h"

namespace platform {

/// A clip's playhead. It keeps the clip's children in step with the symbol's placements and runs the frames' actions.
class Timeline {
public:
    Timeline(Clip& clip, const Symbol& symbol);
    static Timeline& of(Clip& clip) { return *clip.timeline_; }

    const Symbol& symbol() const { return symbol_; }
    int frame() const { return frame_; }
    bool playing() const { return playing_; }
    void setPlaying(bool playing) { playing_ = playing; }

    /// Enters frame 1 and runs its actions.
    void begin();
    void goTo(int frame);
    /// Moves on by a frame if playing, leaving that frame's actions for `runDueActions`.
    void advance();
    void runDueActions();
    /// Stops, and drops the actions that are due.
    void halt();

    /// Code has taken a child away. It stays away until its span comes round again.
    void forget(const Node& child);
    void keepAlive(std::shared_ptr<const void> symbolOwner) { symbolOwner_ = std::move(symbolOwner); }

private:
    void enter(int frame);
    void bringIn(std::size_t index);
    void takeOut(std::size_t index);

    Clip& clip_;
    std::shared_ptr<const void> symbolOwner_;
    const Symbol& symbol_;
    /// For each placement, its node while the clip has one.
    std::vector<Node*> instances_;
    int frame_ = 0;
    bool playing_ = true;
    bool actionsDue_ = false;
};

} // namespace platform
