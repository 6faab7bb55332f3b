/*
 * Moves and fills the clips around an activity: controls below, scores, lives and timer above, the
 * background behind. It keeps references to the root's clips and makes none. `layOut` sets where
 * things stand across the screen and `slide` how far they have come in, so the two can be called
 * independently.
 */
#include "com/hub/PlayDisplay.h"

#include "com/hub/RunRules.h"
#include "com/tools/Tools.h"
#include "platform/stage/Viewport.h"

#include <cmath>

namespace com::hub {

using tools::Tools;

namespace {

using app::Edge;

constexpr double topHiddenY = -140;
constexpr double controlsShownY = 600;
constexpr double controlsHiddenY = 700;
// The background reaches this far past each side of the stage.
constexpr double backgroundBleed = 3;
constexpr int scoreDigits = 3;

// Halves the distance on each call and lands exactly once less than 1 is left. From 700 to 600 it
// gives 650, 625, 612.5 and so on, and the seventh call returns 600.
double halfWayTo(double target, double from) {
    const double next = (from + target) / 2;
    return std::abs(next - target) < 1 ? target : next;
}

} // namespace

// `pauseButton_` and `defaultAudio_` are found through `repeatControl_` and `menuControls_`, so
// those must be declared earlier in the class: members are initialised in declaration order.
PlayDisplay::PlayDisplay(Clip& root, const app::ScreenGeometry& screen)
    : boxClip(root.child("boxClip")), timer(root.child("timer")), bg_(root.child("bg")),
      menuControls_(root.child("menuControls")), repeatControl_(root.child("repeatControl")),
      pauseButton_(repeatControl_.child("pauseButton")), lifeDisplay_(root.child("lifeDisplay")),
      screenScores_(root.child("screenScores")), starDisplay_(root.child("starDisplay")),
      defaultAudio_(menuControls_.child("audioButton").position()) {
    layOut(screen);
    bg_.gotoAndStop(bg_.totalFrames());
    repeatControl_.hide();
    offerPause(false);
    moveTop(topHiddenY);
}

void PlayDisplay::layOut(const app::ScreenGeometry& screen, double scoresInset) {
    screen.placeStrip(menuControls_, Edge::LEFT);
    screen.placeStrip(repeatControl_, Edge::RIGHT);
    screenScores_.setX(screen.getStageBorder(Edge::LEFT, true) + scoresInset);
    screen.pin(lifeDisplay_, Edge::RIGHT);
    // A star won flies as far as it would on a 4:3 screen, so it sets off as far aside as the scores stand.
    starDisplay_.setX(designArea.centre().x + screenScores_.x());

    // Every background is as wide as the design area, so it need not be measured.
    bg_.setScaleX((screen.getStageWidth() + 2 * backgroundBleed) / designArea.width);
    bg_.setX(screen.getStageBorder(Edge::LEFT) - backgroundBleed);
}

// One step for each call. The controls glide both ways, but the top row only glides in: when the
// HUD goes, it jumps out of sight. `lifeDisplay_` gives the height for all three top clips, which
// move together.
void PlayDisplay::slide(bool showInterface, bool showHUD) {
    menuControls_.setY(halfWayTo(showInterface ? controlsShownY : controlsHiddenY, menuControls_.y()));
    repeatControl_.setY(menuControls_.y());
    moveTop(showHUD ? halfWayTo(0, lifeDisplay_.y()) : topHiddenY);
}

void PlayDisplay::moveTop(double y) {
    for (Clip* clip : {&lifeDisplay_, &screenScores_, &timer}) clip->setY(y);
}

void PlayDisplay::setPlayForm(bool playForm) {
    menuControls_.show();
    menuControls_.child("aboutButton").setVisible(!playForm);
    menuControls_.child("settingsButton").setVisible(!playForm);
}

void PlayDisplay::stackMusicButton(bool stacked) {
    const Point back = menuControls_.child("backButton").position();
    // As far above the back button as it normally stands to its right: with back at x 50 and audio
    // at 150, it goes 100 higher.
    const Point above{back.x, back.y - (defaultAudio_.x - back.x)};
    menuControls_.child("audioButton").setPosition(stacked ? above : defaultAudio_);
}

void PlayDisplay::restoreControls() {
    menuControls_.setY(controlsShownY);
    setPlayForm(false);
    stackMusicButton(false);
}

void PlayDisplay::changeBackground() {
    // The last frame is the run's opening picture.
    const int shown = bg_.currentFrame();
    // Draws until the picture differs from the one shown, so `bg_` needs more than one frame.
    int frame = shown;
    while (frame == shown) frame = Tools::randBetween(1, bg_.totalFrames());
    bg_.gotoAndStop(frame);
}

void PlayDisplay::showScores(int runStars, int best, int wallet) {
    setScoreDigits(runStars, "star");
    setScoreDigits(best, "high");
    setScoreDigits(wallet, "total");
}

// Fills the places from the left and hides the rest. Frame 1 is the digit 0, so 47 shows frames 5
// and 8 with the third place hidden. Fits 0 to 999.
void PlayDisplay::setScoreDigits(int num, std::string_view mc) {
    const std::string digits = std::to_string(num);
    for (int place = 0; place < scoreDigits; ++place) {
        const bool used = place < std::ssize(digits);
        Clip& digit = screenScores_.child(numbered(mc, place));
        digit.setVisible(used);
        digit.gotoAndStop(used ? digits[place] - '0' + 1 : 1);
    }
}

// `lives` is the count after the loss, from `fullLives - 1` down to 0, so the first life lost
// plays `life` 0.
void PlayDisplay::loseLife(int lives) {
    lifeDisplay_.child(numbered("life", fullLives - 1 - lives)).play();
}

// Here `lives` already includes the one regained, hence no `- 1`: losing a life and winning it
// back reach the same clip.
void PlayDisplay::regainLife(int lives) {
    lifeDisplay_.child(numbered("life", fullLives - lives)).gotoAndStop(1);
}

// Puts the icon back to frame 1, since `togglePause` reads its state from there.
void PlayDisplay::offerPause(bool offered) {
    pauseButton_.setVisible(offered);
    pauseButton_.child("icon").gotoAndStop(1);
}

// The icon's frame is the only record of the pause here: on 1 it goes to 2 and the result is true,
// otherwise back to 1 and false.
bool PlayDisplay::togglePause() {
    Clip& icon = pauseButton_.child("icon");
    const bool paused = icon.currentFrame() == 1;
    icon.gotoAndStop(paused ? 2 : 1);
    return paused;
}

} // namespace com::hub
