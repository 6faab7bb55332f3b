#pragma once

#include "com/Platform.h"
#include "com/hub/Progress.h"

#include <deque>

namespace com {
class Glimmet;
}

namespace com::hub {

/// What has just happened, and so which achievements are worth testing.
enum class AchievementType { Balloon, Stars, Unlocks, QuickAnswer };

/// The achievements of a type whose conditions hold, won already or not, in the order in which they are announced.
std::vector<int> achievementsMet(AchievementType type, const Progress& progress);

/// Grants the sixteen achievements, and announces each in a popup that slides in from the right.
class Achievements : public Listener {
public:
    explicit Achievements(Glimmet& hub) : hub_(hub) {}

    /// Readies the popup, at start-up.
    void prepare();
    void followScreen();
    void checkAchievements(AchievementType type);
    /// One frame of the popup, on every screen.
    void updateAchievements();

private:
    enum class Step { Idle, SlideIn, SlideOut };

    void activateAchievement(int num);
    void beginPopup();
    void slideIn();
    void slideOut();
    Clip& achievement() const;
    double restingX() const;

    Glimmet& hub_;
    /// Won and not yet announced, oldest first.
    std::deque<int> achievementAnim_;
    Step achievementStep_ = Step::Idle;
    int achievementTimer_ = 0;
};

} // namespace com::hub
