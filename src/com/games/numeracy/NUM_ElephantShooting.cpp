/*
 * Draws two stacks whose sizes differ by a fixed amount for the level, then runs the shot that
 * evens them once the fuller one is tapped. A wrong tap ends the turn at once. A right tap starts
 * timer_, whose end fires the cannon and starts timer2_; the frames left on timer2_ then cue the
 * second person, the elephants and the end of the turn. greater_ and numPies_ must be set before
 * the stacks are arranged, and the shot reads both again.
 */
#include "com/games/numeracy/NUM_ElephantShooting.h"

#include "com/games/Draws.h"

namespace com::games {
namespace {

/// The larger stack holds more than `min`, and up to `max`.
struct Level {
    int min, max, difference;
};
// At the hardest level the fuller stack holds 10 to 15 elephants and the other 8 to 13.
constexpr std::array<Level, 3> levels{{{3, 5, 1}, {5, 9, 1}, {9, NUM_ElephantShooting::mostElephants, 2}}};

constexpr int failuresAllowed = 300;

// Frames left, from the shot to the end.
constexpr int shot = 18;
constexpr int knockOff = 7;
constexpr int incoming = knockOff + NUM_ElephantShooting::incomingFrames;

} // namespace

std::vector<int> NUM_ElephantShooting::arrangements(const Clip& stack, int count) {
    std::vector<int> frames;
    const auto& labels = stack.labels();
    for (auto label = labels.begin(); label != labels.end(); ++label) {
        if (label->name != numbered("num", count) || label->frame < stack.frameOf("triangular")) continue;
        // A label covers the frames up to the next label, or to the end of the clip if it is the
        // last. With this label on 20 and the next on 26, frames 20 to 25 are taken.
        const int end = label + 1 == labels.end() ? stack.totalFrames() + 1 : label[1].frame;
        for (int frame = label->frame; frame < end; ++frame) frames.push_back(frame);
    }
    return frames;
}

NUM_ElephantShooting::NUM_ElephantShooting(const Symbol& symbol) : Activity(symbol, "I24_InstructionSound") {}

void NUM_ElephantShooting::generateQuestion() {
    greater_ = draw::oneOf(stacks_);
    for (const char* name : {"cannon", "person1", "person2"}) child(name).gotoAndStop(1);
    numPies_ = levels.at(level()).difference;
    for (int failures = 0; failures <= failuresAllowed; ++failures)
        if (arrangeStacks()) return;
    trace("failed to generate question");
}

bool NUM_ElephantShooting::arrangeStacks() {
    const Level& range = levels.at(level());
    const int count = range.min + draw::ceiling(range.max - range.min);
    const std::vector<int> larger = arrangements(*greater_, count);
    // Both lists are read off one stack but serve the two of them, so the stacks must share one
    // layout of frames.
    const std::vector<int> smaller = arrangements(*greater_, count - numPies_);
    if (larger.empty() || smaller.empty()) return false;
    for (Clip* stack : stacks_) {
        stack->gotoAndStop(draw::oneOf(stack == greater_ ? larger : smaller));
        for (Clip* elephant : stack->series("ele")) elephant->gotoAndStop(1);
    }
    return true;
}

void NUM_ElephantShooting::startGame() {
    for (Clip* stack : stacks_) {
        stack->setHandCursor(true);
        stack->click.add(this, [this, stack](PointerEvent&) { launchPie(*stack); });
    }
}

void NUM_ElephantShooting::launchPie(const Clip& stack) {
    if (&stack != greater_) return finish(false);
    praise();
    child("person1").gotoAndPlay(1);
    timer_.start(loadingFrames);
}

void NUM_ElephantShooting::update() {
    // The pie is looked up afresh on each frame, as find can come back with nothing.
    if (Clip* pie = find("person1.card.pie")) pie->gotoAndStop(numPies_);
    // Ticked before fire can start it, so the frame of the shot is not taken off its 18.
    if (timer2_.tick()) finish(true);
    if (timer_.tick()) fire();
    if (timer2_.left() == incoming) {
        child("person2").play();
        playTopElephants("incoming");
    }
    if (timer2_.left() == knockOff) playTopElephants(numPies_ == 1 ? "big one" : "double");
}

void NUM_ElephantShooting::fire() {
    const std::vector<Clip*> elephants = greater_->series("ele");
    const bool far = !elephants.empty() && elephants.back()->x() > 0;
    if (greater_ == stacks_[0])
        child("cannon").gotoAndPlay(far ? "farLeft" : "left");
    else
        child("cannon").gotoAndPlay(far ? "farRight" : "right");
    timer2_.start(shot);
}

void NUM_ElephantShooting::playTopElephants(std::string_view label) {
    std::vector<Clip*> elephants = greater_->series("ele");
    // Works back from the end of the series, so two pies take the last two elephants, and a short
    // stack ends the loop early.
    for (int pie = 0; pie < numPies_ && !elephants.empty(); ++pie) {
        elephants.back()->gotoAndPlay(label);
        elephants.pop_back();
    }
}

void NUM_ElephantShooting::disableInput() {
    for (Clip* stack : stacks_) {
        stack->removeListeners(this);
        stack->setHandCursor(false);
    }
}

} // namespace com::games
