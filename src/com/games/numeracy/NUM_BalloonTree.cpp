/*
 * Hands out consecutive numbers in mixed order and has a jumper burst the balloons from the lowest
 * up. A tap is judged at once in `popBalloon`, but `update` acts it out: the jumper walks slot by
 * slot to the target, then jumps. The frames he reaches drive the rest, ending steps, bursting the
 * balloon and starting the delay before the verdict. `lowest_` is the number due next and rises
 * with each burst.
 */
#include "com/games/numeracy/NUM_BalloonTree.h"

#include "com/games/Draws.h"
#include "com/tools/ClipTools.h"

#include <algorithm>

namespace com::games {
namespace {

using control::SelectButton;

/// The numbers lie above `min` and go up to `max`.
struct Level {
    int questionNum, min, max;
};
constexpr std::array<Level, 3> levels{{{3, 1, 5}, {5, 3, 9}, {5, 10, NUM_BalloonTree::largestNumber}}};

constexpr int verdictDelay = 12;
constexpr int victoryDelay = 12;

} // namespace

std::vector<int> NUM_BalloonTree::drawValues(int level) {
    const auto [questionNum, min, max] = levels.at(level);
    // Leaves room for the whole run below `max`: the first level starts at 2 or 3, giving 2 to 4
    // or 3 to 5.
    const int lowest = min + draw::ceiling(max - min - questionNum + 1);
    std::vector<int> values = draw::permutation(questionNum);
    for (int& value : values) value += lowest;
    return values;
}

NUM_BalloonTree::NUM_BalloonTree(const Symbol& symbol) : Activity(symbol, "I23_Instruct1") {}

// A slot can be chosen by its own button or by its balloon, so both are armed and disarmed
// together.
std::array<SelectButton*, 2> NUM_BalloonTree::buttonsOf(int slot) const {
    return {&child<SelectButton>(numbered("button", slot)), &balloons_[slot]->child<SelectButton>("balloon_button")};
}

Clip& NUM_BalloonTree::numeralOf(int slot) const {
    return balloons_[slot]->child("balloon.balloon.number.number");
}

void NUM_BalloonTree::generateQuestion() {
    const std::vector<int> values = drawValues(level());
    lowest_ = std::ranges::min(values);
    highest_ = std::ranges::max(values);

    jumper_.gotoAndStop(1);
    const int startQuestion = (slotCount - static_cast<int>(values.size())) / 2;
    for (int slot = 0; slot < slotCount; ++slot) {
        const bool inPlay = slot >= startQuestion && slot - startQuestion < std::ssize(values);
        tools::ClipTools::randomFrame(*balloons_[slot]);
        balloons_[slot]->setVisible(inPlay);
        child(numbered("button", slot)).setVisible(inPlay);
        // The numeral's frame is the number itself, and `popBalloon` reads the value back from it.
        if (inPlay) numeralOf(slot).gotoAndStop(values[slot - startQuestion]);
    }
}

void NUM_BalloonTree::startGame() {
    for (int slot = 0; slot < slotCount; ++slot)
        for (SelectButton* button : buttonsOf(slot))
            button->select.add(this, [this, slot](Clip&) { popBalloon(slot); });
}

void NUM_BalloonTree::popBalloon(int slot) {
    // Taps are ignored during a jump, when the target must not change, and after a wrong choice,
    // which has settled the turn.
    if (jumper_.currentFrame() >= firstJumping || !correctBalloon_) return;
    correctBalloon_ = numeralOf(slot).currentFrame() == lowest_;
    // A wrong balloon or the last right one decides the turn, though the walk to it takes seconds.
    if (!correctBalloon_ || lowest_ == highest_) stopCountdown();
    target_ = slot;
    moveAlong_ = true;
    disarm(slot);
}

void NUM_BalloonTree::update() {
    // Ticks before `followJumper` can start the timer, so a delay begins to count on the next
    // update.
    const bool verdictDue = timer_.tick();
    if (moveAlong_) startRun();
    followJumper();
    holdPoppedNumber();
    jumper_.setX(slotX(jumperPos_));
    if (verdictDue) giveVerdict();
}

void NUM_BalloonTree::giveVerdict() {
    if (!allBurst()) return finish(false);
    winAfter(victoryDelay);
    jumper_.gotoAndStop("cheer");
}

// Runs once for each slot walked: from slot 1 to slot 3 he walks right twice, and the third call
// finds him there and starts the jump.
void NUM_BalloonTree::startRun() {
    moveAlong_ = false;
    if (jumperPos_ == target_)
        jumper_.gotoAndPlay(correctBalloon_ ? "jump" : "wrongJump");
    else
        jumper_.gotoAndPlay(jumperPos_ < target_ ? "walk right" : "walk left");
}

void NUM_BalloonTree::followJumper() {
    // Read once, because `endStep` sends the jumper back to frame 1 while the later checks still
    // concern the frame he had reached.
    const int frame = jumper_.currentFrame();
    if (frame == steppedRight) endStep(1);
    if (frame == steppedLeft) endStep(-1);
    if (frame == bursting) burst();
    // A landing with balloons left starts nothing: the turn waits for the next tap.
    if (frame == flopped || (frame == landed && allBurst())) timer_.start(verdictDelay);
    if (frame == landed && allBurst()) child("party").play();
}

void NUM_BalloonTree::endStep(int direction) {
    jumperPos_ += direction;
    // The walk ends on frame 1 as `jumperPos_` changes; `update` sets his x afterwards, so both
    // show together.
    jumper_.gotoAndStop(1);
    moveAlong_ = true;
}

void NUM_BalloonTree::holdPoppedNumber() {
    // The freed number's own run must not fall back on the numeral that the artwork starts with.
    if (balloons_[target_]->child("balloon.balloon.number").currentFrame() > 1)
        numeralOf(target_).gotoAndStop(prevLowest_);
}

void NUM_BalloonTree::burst() {
    // Keeps the burst number for `holdPoppedNumber`, as `lowest_` moves on: after 4 bursts, they
    // are 4 and 5.
    prevLowest_ = lowest_++;
    Clip& balloon = balloons_[target_]->child("balloon.balloon");
    balloon.gotoAndStop(burstBalloon);
    balloon.child("number").gotoAndPlay("event2");
}

void NUM_BalloonTree::disarm(int slot) {
    for (SelectButton* button : buttonsOf(slot)) {
        // Removes only this activity's listeners, so a chosen slot cannot be chosen again.
        button->removeListeners(this);
        button->setHandCursor(false);
    }
}

void NUM_BalloonTree::disableInput() {
    for (int slot = 0; slot < slotCount; ++slot) disarm(slot);
}

} // namespace com::games
