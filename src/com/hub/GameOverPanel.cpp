/*
 * Restarts the panel's animations on opening, then uses one falling counter both to delay the menu
 * button and to slow its rise.
 */
#include "com/hub/GameOverPanel.h"

namespace com::hub {
namespace {

constexpr double buttonHiddenY = 608;
constexpr int restFrames = 24;
constexpr int firstRise = 12;

} // namespace

GameOverPanel::GameOverPanel(const Symbol& symbol) : Clip(symbol) {
    hide();
}

void GameOverPanel::open() {
    show();
    child("littlePuss").gotoAndStop(1);
    child("sign_mc").gotoAndPlay(2);
    child("sign_mc2").gotoAndPlay("cat");
    backToMenu.setY(buttonHiddenY);
    gameOverTimer_ = restFrames + firstRise;
}

void GameOverPanel::update() {
    if (!visible()) return;
    // After 24 frames of waiting the steps are 12, 11, down to 0, which lift the button by 78,
    // from 608 to 530.
    if (gameOverTimer_ >= 0 && gameOverTimer_ <= firstRise) backToMenu.moveBy(0, -gameOverTimer_);
    if (gameOverTimer_ > -1) --gameOverTimer_;
    if (child("sign_mc").currentFrame() == kittenCue) child("littlePuss").gotoAndPlay(2);
}

} // namespace com::hub
