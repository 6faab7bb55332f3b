/*
 * Runs a reel that shows one candidate at a time, as a picture or at MEDIUM as a written word, for
 * the child to match with the pictures shown. A click plays the spinner, whose nudge frame sets
 * `changeItem_`; slide() then carries the candidate down, swaps it out of sight and brings the
 * next in from above. The done button judges whichever option is current.
 */
#include "com/games/literacy/LIT_NudgeRhyming.h"

#include "com/games/Draws.h"
#include "com/phonics/WordBuilder.h"

#include <algorithm>

namespace com::games {
namespace {

constexpr double slideStep = 10;
constexpr double outOfSightY = 107;
constexpr double reelLength = 200;
constexpr int passesToCelebrate = 4;

} // namespace

void LIT_NudgeRhyming::generateQuestion() {
    app.setAudio(level() == MEDIUM ? "I39_Instruction0Sound" : "I39_Instruction1Sound");
    gotoAndStop(draw::ceiling(2));
    setCelebrating(false);
    question_ = rhymes::drawQuestion(level());
    for (int i = 0; i < std::ssize(question_.shown); ++i)
        child(numbered("slot", i)).child("object.pic").gotoAndStop(question_.shown[i]);
    wordDisplay_.setPosition(pictureCentre);
    currentOption_ = question_.firstOption;
    showOption();
}

void LIT_NudgeRhyming::showOption() {
    const int word = question_.options[currentOption_];
    if (level() != MEDIUM) return candidate_.gotoAndStop(word);
    candidate_.gotoAndStop(candidate_.totalFrames());
    // Word numbers start at 1 and the array at 0.
    phonics::WordBuilder::build(rhymes::wordArray[word - 1], wordDisplay_, app, wordWidth);
}

void LIT_NudgeRhyming::startGame() {
    spinner_.click.add(this, &LIT_NudgeRhyming::startSpinning);
    spinner_.setHandCursor(true);
    doneButton_.click.add(this, &LIT_NudgeRhyming::checkAnswer);
}

void LIT_NudgeRhyming::startSpinning() {
    // Clicks are ignored until the spinner is back on its first frame, so nudges cannot overlap.
    if (spinner_.currentFrame() == 1) spinner_.play();
}

void LIT_NudgeRhyming::update() {
    if (spinner_.currentFrame() == nudgeFrame) changeItem_ = true;
    if (spinner_.currentFrame() == spinner_.totalFrames() - 1 && ++celebrationPasses_ == passesToCelebrate) {
        setCelebrating(false);
        finish(true);
    }
    slide();
}

void LIT_NudgeRhyming::slide() {
    if (!changeItem_) {
        if (candidate_.y() < restingY) candidate_.setY(std::min(candidate_.y() + slideStep, restingY));
        return;
    }
    candidate_.moveBy(0, slideStep);
    // From y 100 a step gives 110, which is past 107: the option changes and the candidate jumps
    // to -90. Later updates bring it down by 10 at a time, and std::min keeps it from passing
    // `restingY`.
    if (candidate_.y() <= outOfSightY) return;
    currentOption_ = (currentOption_ + 1) % static_cast<int>(question_.options.size());
    showOption();
    candidate_.moveBy(0, -reelLength);
    changeItem_ = false;
}

void LIT_NudgeRhyming::checkAnswer() {
    // Option 0 is the right one; `firstOption` only sets where the reel starts.
    if (currentOption_ != 0) return finish(false);
    spinner_.gotoAndStop("celebration loop");
    // Has to follow gotoAndStop(), which leaves the spinner halted; this sets it playing again.
    setCelebrating(true);
    praise();
}

void LIT_NudgeRhyming::setCelebrating(bool celebrating) {
    for (const char* name : {"spinner", "head", "hand", "hand2"}) {
        // A part that the current layout lacks is skipped.
        if (Clip* part = find(name)) celebrating ? part->play() : part->stop();
    }
}

void LIT_NudgeRhyming::disableInput() {
    spinner_.removeListeners(this);
    spinner_.setHandCursor(false);
    doneButton_.removeListeners(this);
}

} // namespace com::games
