#include "com/games/computing/ICT_CatSplat.h"

#include "com/games/Draws.h"

namespace com::games {
namespace {

constexpr std::array upTimes{36, 24, 12};
constexpr std::array gapTimes{24, 18, 12};
/// Added to the first gap, for the instruction.
constexpr int leadIn = 40;
/// With less of the countdown left than this, every board is the right one.
constexpr int lastChance = 60;

} // namespace

ICT_CatSplat::ICT_CatSplat(const Symbol& symbol) : Activity(symbol, "I35_InstructionSound") {
    for (Clip* hole : holes_) {
        hole->gotoAndStop(1);
        hole->setTakesChildrenInput(true);
    }
}

void ICT_CatSplat::generateQuestion() {
    upTime_ = upTimes[level()];
    gapTime_ = gapTimes[level()];
    for (Clip* hole : holes_) hole->pointerDown.add(this, [this, hole] { clickHole(*hole); });
    waitTimer_.start(gapTime_ + upTime_ + leadIn);
}

void ICT_CatSplat::update() {
    if (waitTimer_.tick()) goDown();
    if (waitTimer_.left() == upTime_) popUp();
    if (rewardTimer_.tick()) finish(true);
    if (rewardTimer_.left() == winDelay - celebrateAfter) currentHole_->gotoAndPlay("celebrate");
    if (failureTimer_.tick()) app.complete(false);
}

int ICT_CatSplat::drawBoard() const {
    if (firstHole_) return wrongBoard;
    return (framesLeft_ && *framesLeft_ < lastChance) || draw::coin() ? rightBoard : wrongBoard;
}

void ICT_CatSplat::popUp() {
    currentHole_ = draw::oneOf(holes_);
    currentHole_->gotoAndPlay(1);
    boardType_ = drawBoard();
    currentHole_->child("board").gotoAndStop(boardType_);
}

void ICT_CatSplat::goDown() {
    currentHole_->gotoAndPlay("moveDown");
    // The way down may be drawn with a board of its own, and it has to be the one the cat went up with.
    currentHole_->child("board").gotoAndStop(boardType_);
    firstHole_ = false;
    waitTimer_.start(gapTime_ + upTime_);
}

void ICT_CatSplat::clickHole(Clip& hole) {
    if (hole.currentFrame() != upFrame) return;
    if (hole.child("board").currentFrame() == rightBoard) {
        hole.gotoAndPlay("answerRight");
        praise();
        rewardTimer_.start(winDelay);
    } else {
        hole.gotoAndPlay("wrong");
        disableInput();
        failureTimer_.start(loseDelay);
    }
    waitTimer_.stop();
}

void ICT_CatSplat::disableInput() {
    for (Clip* hole : holes_) hole->removeListeners(this);
}

} // namespace com::games
