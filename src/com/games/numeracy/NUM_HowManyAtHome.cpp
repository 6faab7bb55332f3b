/*
 * Walks creatures into a house group by group, asks how many are inside, and counts up to the
 * answer on a board before giving the verdict. update drives it all: one counter starts the walk,
 * the walk's last segment starts the wait for the question, and the end of the board's count
 * starts the wait for the report. The child's choice only sets rightAnswer_ and starts the board,
 * which counts to the true number whether the choice was right or wrong.
 */
#include "com/games/numeracy/NUM_HowManyAtHome.h"

#include "com/games/Draws.h"

#include <algorithm>
#include <utility>

namespace com::games {
namespace {

constexpr std::array highestNumber{5, 9, NUM_HowManyAtHome::mostCreatures};
constexpr int numbersOffered = 5;
constexpr int framesBeforeWalk = 20;
constexpr int framesBeforeQuestion = 6;
constexpr int framesBeforeReport = 30;
/// The verdict shows for the last of those.
constexpr int verdictFrames = 12;

} // namespace

// Gives 1 to 5 at the easiest level and 3 to 9 at the middle one. The hardest draws from 10 to 20
// until the number is even.
int NUM_HowManyAtHome::drawTarget(int level) {
    if (level == EASY) return draw::nearest(4) + 1;
    if (level == MEDIUM) return draw::nearest(6) + 3;
    int target = 0;
    do target = draw::nearest(10) + 10;
    while (target % 2 != 0);
    return target;
}

void NUM_HowManyAtHome::generateQuestion() {
    target1_ = drawTarget(level());
    blobsIn_.gotoAndStop(restFrame());
    child("blobsOut").stop();
    child("blobsOut").hide();
    boardCounter_.gotoAndStop(boardCounter_.totalFrames());
    child("board.counter_right").hide();
    child("board.counter_wrong").hide();
    row_.draw({.target = target1_, .questionNum = numbersOffered, .step = 1, .max = highestNumber.at(level())});
    row_.arm({&NUM_HowManyAtHome::answer, this});
}

void NUM_HowManyAtHome::startGame() {
    playOwn("I28_Instruct1");
    untilWalk_.start(framesBeforeWalk);
}

// Silent once an answer has been given, as dontRepeat_ is then set.
void NUM_HowManyAtHome::repeatInstruction() {
    if (started() && !dontRepeat_) askQuestion();
}

void NUM_HowManyAtHome::pauseChanged() {
    if (paused())
        blobsIn_.stop();
    else if (walking_)
        blobsIn_.play();
}

void NUM_HowManyAtHome::update() {
    if (untilWalk_.tick()) startWalking();
    if (untilQuestion_.tick()) askQuestion();
    if (untilReport_.tick()) reportVerdict();
    // Comes 18 frames after the board stops counting, which leaves 12 until the report.
    if (untilReport_.left() == verdictFrames) showVerdict();
    if (walking_) followWalk();
    if (calculateBoard_) countOnBoard();
}

void NUM_HowManyAtHome::startWalking() {
    walking_ = true;
    blobsIn_.play();
}

void NUM_HowManyAtHome::followWalk() {
    // A pause can hold the walk on a cue, which must still move the door only once.
    const int frame = blobsIn_.currentFrame() - restFrame() + 1;
    if (std::exchange(lastWalkFrame_, frame) == frame) return;
    if (frame == doorCue || frame == segmentFrames) child("door1").play();
    if (frame == segmentFrames) endWalk();
}

void NUM_HowManyAtHome::endWalk() {
    counter_ += creaturesPerWalk();
    // Walks repeat until the target is reached: 10 creatures at two a walk take five.
    walking_ = counter_ < target1_;
    // A clip that a pause has stopped is not restarted here. It waits on the rest frame with
    // walking_ still set, and pauseChanged plays it on.
    if (walking_ && blobsIn_.playing()) return blobsIn_.gotoAndPlay(restFrame());
    blobsIn_.gotoAndStop(restFrame());
    if (walking_) return;
    row_.setVisible(true);
    timerEnabled_ = true;
    untilQuestion_.start(framesBeforeQuestion);
}

void NUM_HowManyAtHome::askQuestion() {
    stopOwn();
    playOwn("I28_Instruct2");
}

void NUM_HowManyAtHome::answer(int slotsOut) {
    stopOwn();
    // A quick child answers before the question is asked, and must not hear it asked afterwards.
    untilQuestion_.stop();
    dontRepeat_ = true;
    stopCountdown();
    rightAnswer_ = slotsOut == 0;
    boardCounter_.gotoAndStop(1);
    calculateBoard_ = true;
    playSound("ClickSound");
    playSound("RotateSound");
}

void NUM_HowManyAtHome::countOnBoard() {
    // The board starts on frame 1, so in twos it goes 1, 3, 5, 7, 9 and would miss 10. The cap
    // makes it land on the target.
    boardCounter_.gotoAndStop(std::min(target1_, boardCounter_.currentFrame() + creaturesPerWalk()));
    if (boardCounter_.currentFrame() < target1_) return;
    calculateBoard_ = false;
    untilReport_.start(framesBeforeReport);
}

void NUM_HowManyAtHome::showVerdict() {
    Clip& marked = child(rightAnswer_ ? "board.counter_right" : "board.counter_wrong");
    boardCounter_.hide();
    // The marked counter shows the true number, not the one chosen.
    marked.gotoAndStop(target1_);
    marked.show();
    if (rightAnswer_) cheerAtWindows();
    app.playResponse(rightAnswer_);
}

void NUM_HowManyAtHome::cheerAtWindows() {
    child("household").gotoAndPlay("cheer");
    child("household.face1").setVisible(target1_ > 1);
}

void NUM_HowManyAtHome::reportVerdict() {
    app.complete(rightAnswer_);
    trace(rightAnswer_ ? "correct" : "wrong");
}

} // namespace com::games
