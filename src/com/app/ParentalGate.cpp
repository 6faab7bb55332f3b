/*
 * Asks for the product of two random factors and checks what is typed on the keypad. The typed
 * digits live in the "answer" text field and nowhere else; showAnswer is the one place that writes
 * them, which keeps the backspace and enter keys in step with their number. A right answer emits
 * passed, while a wrong one empties the field and plays the "wrong" clip, after which typing may
 * start again.
 */
#include "com/app/ParentalGate.h"

#include "com/app/Buttons.h"
#include "com/tools/Tools.h"

namespace com::app {

using tools::Tools;

namespace {

constexpr std::string_view digitKey = "num_";
// The factors lie between 6 and 9, so the products lie between 36 and 81 and have two digits.
constexpr std::size_t answerLength = 2;
constexpr int questionFrame = 1;
constexpr int wrongFrame = 2;
constexpr int inactiveKeyFrame = 4;

} // namespace

void ParentalGate::ask() {
    gotoAndStop(questionFrame);
    for (int digit = 0; digit <= 9; ++digit)
        wireButton(*this, numbered(digitKey, digit), this, &ParentalGate::typeDigit);
    wireButton(*this, "backspace", this, &ParentalGate::backspace);
    wireButton(*this, "enter", this, &ParentalGate::enter);

    const int first = Tools::randBetween(6, 9);
    const int second = Tools::randBetween(6, 9);
    answerNum_ = first * second;
    child<TextField>("question").setText(std::to_string(first) + " x " + std::to_string(second) + " =");
    showAnswer("");
}

void ParentalGate::typeDigit(Clip& key) {
    if (answer().size() >= answerLength) return;
    // Typing ends the wrong-answer display early, so the watch is taken off before the frame that
    // it belongs to is left.
    stage().enterFrame.remove(this);
    gotoAndStop(questionFrame);
    // The digit comes from the key's name: "num_7" without its first four characters is "7".
    showAnswer(answer() + key.name().substr(digitKey.size()));
}

void ParentalGate::backspace() {
    if (!answer().empty()) showAnswer(answer().substr(0, answer().size() - 1));
}

void ParentalGate::enter() {
    if (answer().empty()) return;
    // The text is not empty here and holds at most two digits, so the conversion can neither fail
    // nor overflow.
    if (std::stoi(answer()) == answerNum_) return passed.emit();
    showAnswer("");
    gotoAndStop(wrongFrame);
    child("wrong").gotoAndPlay(1);
    stage().enterFrame.add(this, &ParentalGate::watchWrong);
}

// Runs on each frame until the clip reaches its last one, then stops it there and takes itself off
// the signal.
void ParentalGate::watchWrong() {
    Clip& wrong = child("wrong");
    if (wrong.currentFrame() < wrong.totalFrames()) return;
    wrong.stop();
    stage().enterFrame.remove(this);
}

void ParentalGate::showAnswer(std::string typed) {
    updateKey("backspace", !typed.empty());
    updateKey("enter", typed.size() == answerLength);
    child<TextField>("answer").setText(std::move(typed));
}

void ParentalGate::updateKey(std::string_view name, bool active) {
    auto& key = child<control::BasicButton>(name);
    // A key already in the right state is left alone, so its frame is set only on a change: the
    // first digit enables backspace, the second enables enter.
    if (key.active() == active) return;
    key.setActive(active);
    key.gotoAndStop(active ? 1 : inactiveKeyFrame);
}

void ParentalGate::cleanUp() {
    for (int digit = 0; digit <= 9; ++digit) retireButton(*this, numbered(digitKey, digit));
    retireButton(*this, "backspace");
    retireButton(*this, "enter");
    stage().enterFrame.remove(this);
}

void ParentalGate::clearIn(const Clip& holder) {
    if (auto* gate = holder.find<ParentalGate>("gate")) gate->cleanUp();
}

} // namespace com::app
