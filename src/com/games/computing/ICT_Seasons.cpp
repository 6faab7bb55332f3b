/*
 * Turns a wheel by stepping through its frames as the pointer circles its centre. The question
 * also gives the whole wheel a fixed turn, which is separate from those frames, so the same frame
 * stays the answer. A drag keeps the wheel level with the pointer, letting go snaps it to a notch,
 * and checkAnswer() then needs only the frame number. The instruction has two parts, and update()
 * plays the second after a delay.
 */
#include "com/games/computing/ICT_Seasons.h"

#include "com/games/Draws.h"

#include <cmath>
#include <numbers>

namespace com::games {
namespace {

constexpr int framesToSecondInstruction = 42;

} // namespace

std::vector<std::string> ICT_Seasons::statesAt(int level) {
    if (level == EASY) return {"day", "night"};
    if (level == MEDIUM) return {"hot", "windy", "cold", "wet"};
    return {"Summer", "Autumn", "winter", "easter"};
}

// The wheel rests on frame 1, 61, 121, 181 or 241, and at the easy level on 1, 121 or 241. With a
// notch of 60, frame 89 gives 119 / 60 = 1 and so 61, while frame 90 gives 121.
int ICT_Seasons::settledFrame(int frame, int level) {
    const int notch = stepsInTurn / (level == EASY ? 2 : 4);
    return (frame + notch / 2) / notch * notch + 1;
}

void ICT_Seasons::generateQuestion() {
    everything_.gotoAndStop(level() + 1);
    const int startPos = level() == EASY ? 1 : draw::ceiling(3);
    setFixedTurn(level() == EASY ? 2 * draw::nearest(1) : draw::nearest(3));
    const auto states = statesAt(level());
    for (int i = 0; i < std::ssize(states); ++i) world().child(numbered("creature", i)).gotoAndStop(states[i]);
    world().gotoAndStop(numbered("pos", startPos));
}

void ICT_Seasons::setFixedTurn(int quarters) {
    world().setRotation(90 * quarters);
    // The skies change places with the wheel, but they and the characters stay the right way up.
    everything_.child("skies").gotoAndStop(quarters + 1);
    for (Clip* creature : world().series("creature")) creature->setRotation(-90 * quarters);
    if (level() != EASY || quarters == 0) return;
    world().moveBy(easyShift, 0);
    doneButton().moveBy(easyShift, 0);
}

void ICT_Seasons::startGame() {
    world().pointerDown.add(this, &ICT_Seasons::dragWorld);
    doneButton().click.add(this, &ICT_Seasons::checkAnswer);
    instruct();
}

void ICT_Seasons::instruct() {
    playOwn("I10_Instruct1");
    secondInstruction_.start(framesToSecondInstruction);
}

// Silences what is playing before it starts again; instruct() also restarts the count to the
// second part.
void ICT_Seasons::repeatInstruction() {
    if (!started() || dontRepeat_) return;
    stopOwn();
    instruct();
}

void ICT_Seasons::update() {
    if (draggingWorld_) followPointer();
    if (secondInstruction_.tick()) playOwn("I10_Instruct2");
}

std::optional<int> ICT_Seasons::pointerStep() const {
    const Point away = stage().pointer() - world().localToStage();
    if (away == Point{}) return std::nullopt;
    // Runs from 0 to 360. A pointer straight to the right is at 180, which is step 120, or step 60
    // on a wheel turned by 90.
    const double bearing = std::atan2(away.y, away.x) * 180 / std::numbers::pi + 180;
    return static_cast<int>(std::ceil((bearing - world().rotation()) / degreesInStep));
}

void ICT_Seasons::dragWorld() {
    stage().pointerUp.add(this, &ICT_Seasons::stopDrag);
    draggingWorld_ = true;
    initialFrame_.reset();
    followPointer();
    playSound("pickup1");
}

void ICT_Seasons::followPointer() {
    const auto step = pointerStep();
    if (!step) return;
    // Taken at the first step that has a direction, so the wheel turns from where it stands
    // instead of jumping to the pointer.
    if (!initialFrame_) initialFrame_ = *step - world().currentFrame();
    // The remainder keeps its sign, so a result below 1 is moved up by a turn. Crossing from step
    // 240 to step 1 is smooth too: less an initial 200 they give 40, and -199 + 240 = 41.
    const int frame = (*step - *initialFrame_) % stepsInTurn;
    world().gotoAndStop(frame < 1 ? frame + stepsInTurn : frame);
}

void ICT_Seasons::stopDrag() {
    stage().pointerUp.remove(this);
    draggingWorld_ = false;
    world().gotoAndStop(settledFrame(world().currentFrame(), level()));
    playSound("WheelSettles");
}

void ICT_Seasons::checkAnswer() {
    dontRepeat_ = true;
    playOwn("ClickSound");
    // Frames 1 and 241 both leave a remainder of 1.
    if (world().currentFrame() % stepsInTurn != 1) return finish(false);
    winAfter(rewardFrames);
    for (Clip* creature : world().series("creature")) creature->play();
    playSound("CheerSound");
}

void ICT_Seasons::disableInput() {
    world().removeListeners(this);
    doneButton().removeListeners(this);
    stage().pointerUp.remove(this);
    draggingWorld_ = false;
    // Once the child has answered, the rest of the instruction would only talk over the praise.
    secondInstruction_.stop();
}

} // namespace com::games
