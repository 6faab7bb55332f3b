#pragma once

#include "com/transition/GlimmetTransition.h"

namespace com::transition {

/// A transition that runs once: forwards to its last frame, or backwards to its first.
class SimpleTransition : public GlimmetTransition {
public:
    explicit SimpleTransition(const Symbol& symbol);

    void startTransition() override;
    void reverseTransition() override;

private:
    void step();

    bool isReversed_ = false;
};

} // namespace com::transition
