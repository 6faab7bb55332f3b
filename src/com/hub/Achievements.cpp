/*
 * Tests conditions against the saved progress and plays one popup at a time for those newly won. A
 * check marks and saves each win at once and queues its number, and the per-frame update then
 * takes the queue from the front. The popup waits, slides in, rests, fades and only then gives way
 * to the next. Waits are counted in stage frames, while movement and fading are scaled to the
 * stage's frame rate.
 */
#include "com/hub/Achievements.h"

#include "com/Glimmet.h"

#include <algorithm>
#include <cmath>

namespace com::hub {
namespace {

struct Condition {
    AchievementType type;
    bool (*holds)(const Progress&);
};

using enum AchievementType;

// The position in this table is the achievement's number, which also indexes the saved flags and,
// plus one, picks the popup's frame. Reordering rows would therefore change what existing saves
// mean. Where a condition is always true, the event itself earns the achievement.
constexpr std::array<Condition, achievementNum> conditions{{
    {Balloon, [](const Progress&) { return true; }},
    {Stars, [](const Progress& p) { return p.total >= 10; }},
    {Stars, [](const Progress& p) { return p.total >= 50; }},
    {Stars, [](const Progress& p) { return p.total >= 100; }},
    {Stars, [](const Progress& p) { return p.total >= 500; }},
    {Stars, [](const Progress& p) { return p.best >= 50; }},
    {Stars, [](const Progress& p) { return p.best >= 100; }},
    {QuickAnswer, [](const Progress&) { return true; }},
    {Unlocks, [](const Progress& p) { return p.levelsBought >= 5; }},
    {Unlocks, [](const Progress& p) { return p.levelsBought >= 10; }},
    {Unlocks, [](const Progress& p) { return p.tempLocked().empty(); }},
    {Stars, [](const Progress& p) { return std::ranges::min(p.playCount) >= rightAnswersToMaster; }},
    {Unlocks, [](const Progress& p) { return p.stickersBought() >= 10; }},
    {Unlocks, [](const Progress& p) { return p.stickersBought() >= 30; }},
    {Unlocks, [](const Progress& p) { return p.stickersBought() >= 70; }},
    {Unlocks, [](const Progress& p) { return p.stickersBought() >= stickerCount; }},
}};

constexpr int secondsBeforeSlide = 1;
constexpr int secondsAtRest = 4;
constexpr double offScreenMargin = 20;
constexpr double fadePerPlayFrame = 0.15;

int framesIn(int seconds) {
    return seconds * static_cast<int>(stage().frameRate());
}

/// The length of a frame of the stage, as a share of a frame of play.
double frameLength() {
    return playFrameRate / stage().frameRate();
}

} // namespace

std::vector<int> achievementsMet(AchievementType type, const Progress& progress) {
    std::vector<int> met;
    for (int num = 0; num < achievementNum; ++num)
        if (conditions[num].type == type && conditions[num].holds(progress)) met.push_back(num);
    return met;
}

void Achievements::prepare() {
    achievement().hide();
    followScreen();
}

void Achievements::followScreen() {
    hub_.screen().layOut(achievement());
    // During the slide in, slideIn works from the current resting place each frame, so setting x
    // here would only cut the movement short.
    if (achievementStep_ != Step::SlideIn) achievement().setX(restingX());
}

void Achievements::checkAchievements(AchievementType type) {
    for (int num : achievementsMet(type, hub_.progress())) activateAchievement(num);
}

void Achievements::activateAchievement(int num) {
    bool& won = hub_.progress().achievementsUnlocked.at(num);
    // Conditions go on holding after a win, so this keeps a later check from announcing it again.
    if (won) return;
    won = true;
    achievementAnim_.push_back(num);
    hub_.progress().saveData();
}

void Achievements::updateAchievements() {
    if (achievementStep_ == Step::Idle && !achievementAnim_.empty()) beginPopup();
    if (achievementStep_ == Step::SlideIn) slideIn();
    if (achievementStep_ == Step::SlideOut) slideOut();
    // A panel may have opened over it.
    if (achievement().visible()) achievement().raise();
}

void Achievements::beginPopup() {
    achievement().child("popup").gotoAndStop(achievementAnim_.front() + 1);
    achievement().setX(restingX() + achievement().width() + offScreenMargin);
    achievementTimer_ = framesIn(secondsBeforeSlide);
    achievementStep_ = Step::SlideIn;
}

void Achievements::slideIn() {
    if (achievementTimer_ > 0) {
        --achievementTimer_;
        return;
    }
    Clip& popup = achievement();
    if (!popup.visible()) {
        mixer().play("GlimmetRight5Sound");
        popup.show();
    }
    // At the play frame rate half the remaining distance is left after each frame. With the stage
    // at twice that rate, frameLength is 0.5 and three quarters is left, so two frames leave about
    // 0.56.
    const double distance = (popup.x() - restingX()) * (1 - frameLength() / 2);
    // Halving never quite reaches zero, so the last pixel is jumped.
    const bool arrived = std::abs(distance) < 1;
    popup.setX(restingX() + (arrived ? 0 : distance));
    if (!arrived) return;
    achievementTimer_ = framesIn(secondsAtRest);
    achievementStep_ = Step::SlideOut;
}

void Achievements::slideOut() {
    if (achievementTimer_ > 0) {
        --achievementTimer_;
        return;
    }
    Clip& popup = achievement();
    // At the play frame rate the fade takes seven frames, as 1 / 0.15 is just under seven.
    popup.setAlpha(popup.alpha() - fadePerPlayFrame * frameLength());
    if (popup.alpha() > 0) return;
    popup.setAlpha(1);
    popup.hide();
    // The number stays in the queue until its popup is gone, since beginPopup reads the front
    // without removing it.
    achievementAnim_.pop_front();
    achievementStep_ = Step::Idle;
}

Clip& Achievements::achievement() const {
    return hub_.child("achievement");
}

double Achievements::restingX() const {
    return std::trunc(hub_.screen().getStageBorder(app::Edge::RIGHT, true));
}

} // namespace com::hub
