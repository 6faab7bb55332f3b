#pragma once

#include "com/Platform.h"

namespace com {
class Glimmet;
}

namespace com::hub {

enum class Unlock { Sticker, Level };

/// Grants a sticker or a game, and reveals it in the bubble, over the menu or over play.
class PrizeBubble : public Listener {
public:
    explicit PrizeBubble(Glimmet& hub) : hub_(hub) {}

    void addUnlock(Unlock) {}
    /// One frame of the bubble.
    void checkUnlocked() {}
    /// Play is held meanwhile.
    bool showing() const { return false; }

private:
    Glimmet& hub_;
};

} // namespace com::hub
