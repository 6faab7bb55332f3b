#pragma once

#include "com/Platform.h"

namespace com::transition {

/// A clip that leaves the play area open on its first frame and covers it on its last.
class GlimmetTransition : public Clip {
public:
    using Clip::Clip;

    virtual void startTransition() {}
    virtual void reverseTransition() {}
    /// A run has ended, in either direction.
    virtual void endTransition() {}
    /// Only keeps the function: the hub watches the frame number instead.
    void setCallbacks(std::function<void()> endFunc) { endFunc_ = std::move(endFunc); }

private:
    std::function<void()> endFunc_;
};

} // namespace com::transition
