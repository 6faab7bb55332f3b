#pragma once

#include "com/Platform.h"

namespace com {
class Glimmet;
}

namespace com::hub {

enum class Unlock { Sticker, Level };

/// The frame of the bubble's `prize`, and of the shop's confirmation, that shows this kind of prize.
constexpr int frameFor(Unlock kind) {
    return kind == Unlock::Sticker ? 1 : 2;
}

/// Grants a sticker or a game, and reveals it in the bubble, over the menu or over play.
class PrizeBubble : public Listener {
public:
    static constexpr int jackpotFrame = 7;
    static constexpr int firstSkippableFrame = 18;
    /// Where the bubble starts to go, and where a press sends it.
    static constexpr int leavingFrame = 132;

    explicit PrizeBubble(Glimmet& hub) : hub_(hub) {}

    /// Does nothing when none of its kind is left to grant.
    void addUnlock(Unlock unlockType);
    /// One frame of the bubble.
    void checkUnlocked();
    /// Play is held meanwhile.
    bool showing() const;

private:
    void grantSticker(Clip& rewards);
    void grantLevel(Clip& rewards);
    void actOnFrame();
    void skip();
    Clip& bubble() const;

    Glimmet& hub_;
    double prevVolume_ = 1;
};

} // namespace com::hub
