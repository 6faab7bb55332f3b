/*
 * Shows a pile for a while, shuts the curtain over it and then offers numbers to pick from.
 * startGame or peek starts the timer; when it runs out, update plays the curtain, and at the
 * closed frame update brings up the numbers, the peek button and the countdown. Peeking hides them
 * and repeats the cycle.
 */
#include "com/games/numeracy/NUM_PileEstimate.h"

#include "com/games/Draws.h"

namespace com::games {
namespace {

constexpr std::array steps{1, 2, 5};
constexpr int numbersOffered = 5;
constexpr int lookFrames = 70;
constexpr int rewardFrames = 12;

} // namespace

// Gives 2 to 5, 4 to 8, or a multiple of ten from 10 to 50, by level.
int NUM_PileEstimate::drawTarget(int level) {
    return level == EASY ? draw::ceiling(4) + 1 : level == MEDIUM ? draw::ceiling(5) + 3 : draw::ceiling(5) * 10;
}

void NUM_PileEstimate::generateQuestion() {
    const int target = drawTarget(level());
    curtain_.gotoAndStop(1);
    showPile(target);
    row_.draw({.target = target, .questionNum = numbersOffered, .step = steps.at(level()), .max = pileSize});
    row_.arm({&NUM_PileEstimate::answer, this});
    peekButton_.select.add(this, &NUM_PileEstimate::peek);
    offerAnswers(false);
}

void NUM_PileEstimate::showPile(int count) {
    Clip& pile = child("pile");
    for (int i = 0; i < pileSize; ++i) pile.child(numbered("item", i)).setVisible(i < count);
    if (level() == HARD) return;
    pile.scaleBy(enlargedWidth / pile.width());
    // The shift is relative, so a second call for the same pile would move it further.
    pile.moveBy(enlargedShift.x, enlargedShift.y);
}

void NUM_PileEstimate::startGame() {
    repeatInstruction();
    timer_.start(lookFrames);
}

void NUM_PileEstimate::repeatInstruction() {
    if (!started() || dontRepeat_) return;
    stopOwn();
    playOwn(level() == HARD ? "I31_Instruct2" : "I31_Instruct1");
}

void NUM_PileEstimate::update() {
    if (!paused() && timer_.tick()) curtain_.play();
    if (curtain_.currentFrame() == closedFrame) offerAnswers(true);
}

void NUM_PileEstimate::offerAnswers(bool offer) {
    row_.setVisible(offer);
    peekButton_.setVisible(offer);
    timerEnabled_ = offer;
}

void NUM_PileEstimate::peek() {
    playOwn("ClickSound");
    curtain_.play();
    offerAnswers(false);
    timer_.start(lookFrames);
}

void NUM_PileEstimate::answer(int slotsOut) {
    stopOwn();
    dontRepeat_ = true;
    playSound("ClickSound");
    // At the medium level, with steps of 2, a pile of 6 also accepts 4 and 8.
    if (slotsOut > 1) return finish(false);
    winAfter(rewardFrames);
    child("grocers").gotoAndPlay("cheer");
}

void NUM_PileEstimate::disableInput() {
    row_.disarm();
    peekButton_.removeListeners(this);
}

} // namespace com::games
