/*
 * Picks the star clips that match a total, then launches them from the start button at random
 * intervals. A star below the parking height is idle: flying stops there, and the next burst takes
 * it up again.
 */
#include "com/hub/FallingStars.h"

#include "com/tools/Tools.h"

namespace com::hub {
namespace {

using tools::Tools;

constexpr double slowing = 1.5;
constexpr double gravity = 1.5;
constexpr double degreesPerFrame = 7;
/// A star that rises above this comes down in front of the start button.
constexpr double clearOfButtonY = 200;

// Each size shows one digit: 234 lights stars 0 to 3, 11 to 13, and 21 and 22. Hundreds are not
// cut to a digit, so from 900 upwards all nine big stars show.
bool isActive(int star, int total) {
    if (star >= FallingStars::firstBig) return star - FallingStars::firstBig < total / 100;
    if (star >= FallingStars::firstMedium) return star - FallingStars::firstMedium < total / 10 % 10;
    return star < total % 10;
}

} // namespace

void FallingStars::setupFallingStars(int total) {
    starArray_.clear();
    for (int i = 0; i < count; ++i) {
        const auto clip = root_.hold(numbered("fallingStar", i));
        clip->setPosition({0, parkedY});
        clip->setVisible(isActive(i, total));
        if (clip->visible()) starArray_.push_back({.clip = clip});
    }
}

void FallingStars::disableFallingStars() {
    for (const Star& star : starArray_) star.clip->hide();
    starArray_.clear();
}

void FallingStars::update() {
    Clip& startButton = root_.child("startButton");
    if (nextStarsplosion_ > -1) --nextStarsplosion_;
    // The count reaches -1 only at the start and on the frame after a burst, so each burst draws
    // the wait for the next.
    if (nextStarsplosion_ == -1) nextStarsplosion_ = Tools::randBetween(24, 144);
    if (nextStarsplosion_ == 0) burst(startButton);
    for (Star& star : starArray_)
        if (!star.parked()) fly(star, startButton);
}

void FallingStars::burst(Clip& startButton) {
    startButton.gotoAndPlay("idle");
    for (Star& star : starArray_) {
        // Stars still in the air finish their flight and miss this burst.
        if (!star.parked()) continue;
        star.clip->setPosition(startButton.position());
        star.clockwise = Tools::rand(2) == 0;
        star.velocity.x = Tools::randBetween(-20, 20);
        star.velocity.y = Tools::randBetween(20, 60);
        root_.placeBehind(*star.clip, startButton);
    }
}

void FallingStars::fly(Star& star, const Clip& startButton) {
    Clip& clip = *star.clip;
    // Velocity points up while the stage's y points down. A launch at 60 rises by 40, 39, 38 and
    // so on, 820 in all over 40 frames, before it falls.
    clip.moveBy(star.velocity.x / slowing, -star.velocity.y / slowing);
    if (clip.y() < clearOfButtonY) root_.placeInFrontOf(clip, startButton);
    star.velocity.y -= gravity;
    clip.setRotation(clip.rotation() + (star.clockwise ? degreesPerFrame : -degreesPerFrame));
}

void FallingStars::putBehindStartButton() {
    for (const Star& star : starArray_) root_.placeBehind(*star.clip, root_.child("startButton"));
}

} // namespace com::hub
