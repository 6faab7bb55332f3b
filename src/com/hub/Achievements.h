#pragma once

#include "com/Platform.h"

namespace com {
class Glimmet;
}

namespace com::hub {

/// What has just happened, and so which achievements are worth testing.
enum class AchievementType { Balloon, Stars, Unlocks, QuickAnswer };

/// The sixteen achievements: when they are won, and the popup that announces them.
class Achievements : public Listener {
public:
    explicit Achievements(Glimmet& hub) : hub_(hub) {}

    /// Readies the popup, at start-up.
    void prepare() {}
    void checkAchievements(AchievementType) {}
    /// One frame of the popup, on every screen.
    void updateAchievements() {}

private:
    Glimmet& hub_;
};

} // namespace com::hub
