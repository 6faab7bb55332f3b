/*
 * Runs two state machines once a frame: state_ walks the creature to the door, holds it there and
 * walks it off, while throwState_ follows a pie from the tap to a hit, a miss or the next pie. A
 * tap decides hit or miss at once, but the result takes effect when the thrower's animation
 * reaches its end label. The two meet at the door, where the creature stays while a throw is
 * unresolved.
 */
#include "com/games/computing/ICT_ThrowingPies.h"

#include "com/tools/ClipTools.h"

#include <algorithm>

namespace com::games {
namespace {

using tools::ClipTools;

constexpr std::array sparePies{2, 1, 1};
constexpr std::array waitingTimes{18, 12, 0};

bool showsFrameIn(const Clip& clip, int first, int last) {
    return clip.currentFrame() >= first && clip.currentFrame() <= last;
}

} // namespace

ICT_ThrowingPies::ICT_ThrowingPies(const Symbol& symbol) : Activity(symbol, "I13_GlimmetInstruction9") {
    for (Clip* clip : {&creature_, &figure_, &thrower_, &pies_}) clip->stop();
}

void ICT_ThrowingPies::generateQuestion() {
    // Level 0 has 2 spares besides the pie in hand, so the third miss loses.
    piesLeft_ = sparePies[level()];
    thrower_.gotoAndStop("hold");
    pies_.gotoAndStop(pileLabel());
    pieBG_.pointerDown.add(this, [this] { throwPie(false); });
    door_.pointerDown.add(this, [this] { throwPie(true); });
}

void ICT_ThrowingPies::throwPie(bool atDoor) {
    // Taps are dropped until the thrower is ready again, so one pie can't be thrown twice.
    if (!showsFrameIn(thrower_, firstReadyFrame, lastReadyFrame)) return;
    soundManager_.playSound("ThrowSound");
    const bool hit = atDoor && showsFrameIn(creature_, firstDoorFrame, lastDoorFrame);
    throwState_ = hit ? ThrowState::Hit : ThrowState::Miss;
    thrower_.gotoAndPlay(hit ? "hit" : "miss");
}

void ICT_ThrowingPies::update() {
    if (std::ranges::count(bounceFrames, creature_.currentFrame()) > 0) soundManager_.playSound("BouncingOn");
    moveCreature();
    moveThrower();
}

void ICT_ThrowingPies::moveCreature() {
    if (state_ == State::WalkOn && creature_.currentLabel() == "wait")
        reachDoor();
    else if (state_ == State::Wait)
        waitAtDoor();
    else if (state_ == State::WalkOff && creature_.currentFrame() == creature_.totalFrames())
        walkOn();
}

void ICT_ThrowingPies::walkOn() {
    state_ = State::WalkOn;
    figure_.gotoAndStop(1);
    creature_.gotoAndPlay(1);
}

void ICT_ThrowingPies::reachDoor() {
    counter_ = waitingTimes[level()];
    // With no waiting time the creature jumps two frames on from the label and keeps walking, and
    // state_ stays WalkOn.
    if (counter_ == 0) return creature_.gotoAndPlay(creature_.currentFrame() + 2);
    state_ = State::Wait;
    creature_.stop();
    soundManager_.playSound("TongueSound");
}

void ICT_ThrowingPies::waitAtDoor() {
    ClipTools::loopFrames(figure_, 1, teaseFrames);
    // The count may run below zero while a throw is under way. Leaving also needs Ready, so the
    // creature can't walk off between a hit and its splat.
    if (--counter_ > 0 || throwState_ != ThrowState::Ready) return;
    state_ = State::WalkOff;
    creature_.play();
    soundManager_.stopSound("TongueSound");
}

void ICT_ThrowingPies::moveThrower() {
    if (throwState_ == ThrowState::Ready)
        ClipTools::loopFrames(thrower_, firstReadyFrame, lastReadyFrame);
    else if (throwState_ == ThrowState::Drop)
        takeUpPie();
    else if (throwState_ == ThrowState::Miss && thrower_.currentLabel() == "miss_f")
        missed();
    else if (throwState_ == ThrowState::Hit && thrower_.currentLabel() == "hit_f")
        splat();
    else if (throwState_ == ThrowState::Splat && figure_.currentLabel() == "splat_f")
        win();
}

void ICT_ThrowingPies::takeUpPie() {
    // The spare is counted off when the pile's animation ends, so "drop2" is followed by "drop1".
    // Its end label must come up no later than the thrower reaches lastReadyFrame, because this
    // method isn't called once the state is Ready.
    if (pies_.currentLabel() == pileLabel() + "_f") {
        --piesLeft_;
        pies_.gotoAndStop(pileLabel());
    }
    if (thrower_.currentFrame() < lastReadyFrame) return;
    throwState_ = ThrowState::Ready;
    thrower_.gotoAndStop("hold");
}

void ICT_ThrowingPies::missed() {
    if (piesLeft_ > 0) {
        throwState_ = ThrowState::Drop;
        pies_.gotoAndPlay(pileLabel());
        thrower_.gotoAndPlay(1);
        return;
    }
    // Done and Still match no branch of moveThrower and moveCreature, so neither moves on after
    // the loss.
    throwState_ = ThrowState::Done;
    state_ = State::Still;
    thrower_.stop();
    creature_.stop();
    finish(false);
}

void ICT_ThrowingPies::splat() {
    throwState_ = ThrowState::Splat;
    state_ = State::Still;
    thrower_.gotoAndStop(1);
    // The creature may have moved on since the tap, so it is put back on its waiting frame for the
    // splat.
    creature_.gotoAndStop("wait");
    figure_.gotoAndPlay("splat");
    soundManager_.stopSound("TongueSound");
    praise();
}

void ICT_ThrowingPies::win() {
    throwState_ = ThrowState::Done;
    figure_.stop();
    finish(true);
}

void ICT_ThrowingPies::disableInput() {
    pieBG_.removeListeners(this);
    door_.removeListeners(this);
}

} // namespace com::games
