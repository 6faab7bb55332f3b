/*
 * Draws stack heights together with three evenly spaced numbers, one of which is their total.
 * `generateQuestion` shows them, and the men wobble from `startGame` until a button is pressed. A
 * wrong number ends the turn at once; the right one moves the state to `Toppling` and plays the
 * fall, whose end reports the win.
 */
#include "com/games/numeracy/NUM_BalancingStacks.h"

#include "com/games/Draws.h"
#include "com/tools/ClipTools.h"

#include <algorithm>

namespace com::games {
namespace {

using tools::ClipTools;
using tools::CustomMovieClip;
using tools::Tools;
using Question = NUM_BalancingStacks::Question;

std::array<int, 3> climbing(int first, int step) {
    return {first, first + step, first + 2 * step};
}

/// Shares a total between two men, at least one each.
std::array<int, 3> twoStacks(int total) {
    // The upper bound is left out, so the second man gets at least one: a total of 5 splits from 1
    // and 4 to 4 and 1.
    const int first = Tools::randBetween(1, total);
    return {first, total - first, 0};
}

Question easyQuestion() {
    const int total = Tools::rand(4) + 2;
    // The total is 2 to 5 and the clamp keeps the numbers within 1 to 5 without losing it: a total
    // of 5 always gives 3, 4, 5.
    return {twoStacks(total), climbing(std::clamp(total - Tools::rand(3), 1, 3), 1)};
}

Question mediumQuestion() {
    Question question{};
    // A total of 9 can split into 8 and 1, which is too tall, so both total and split are drawn
    // again.
    do question.totals = twoStacks(Tools::rand(8) + 2);
    while (std::ranges::max(question.totals) > NUM_BalancingStacks::tallestStack);

    const int total = question.total();
    // Each start puts the total third, first or second in steps of two, with the numbers kept
    // within 1 to 9. At least one always fits: a total of 8 allows only 4, 6, 8, while 5 allows
    // all three.
    std::vector<int> firstNumbers;
    if (total >= 5) firstNumbers.push_back(total - 4);
    if (total <= 5) firstNumbers.push_back(total);
    if (total >= 3 && total <= 7) firstNumbers.push_back(total - 2);
    question.numbers = climbing(draw::oneOf(firstNumbers), 2);
    return question;
}

Question hardQuestion() {
    const int stack = 3 + Tools::rand(5);
    // The total comes first, second or third among multiples of three: stacks of 4 start the row
    // at 12, 9 or 6.
    return {{stack, stack, stack}, climbing(3 * stack - 3 * Tools::rand(3), 3)};
}

} // namespace

Question NUM_BalancingStacks::drawQuestion(int level) {
    return level == EASY ? easyQuestion() : level == MEDIUM ? mediumQuestion() : hardQuestion();
}

NUM_BalancingStacks::NUM_BalancingStacks(const Symbol& symbol) : Activity(symbol, "I22_GlimmetInstruction7") {
    for (Clip* man : men_) man->stop();
}

void NUM_BalancingStacks::generateQuestion() {
    const int object = Tools::rand(objectKinds);
    child("objectClip").gotoAndStop(object + 1);
    question_ = drawQuestion(level());
    for (int i = 0; i < menCount; ++i) showStack(i, object);
    for (int i = 0; i < std::ssize(buttons_); ++i) {
        buttons_[i]->child<TextField>("numText").setNumber(question_.numbers[i]);
        buttons_[i]->setCallback([this, i] { answer(i); });
    }
}

void NUM_BalancingStacks::showStack(int index, int object) {
    Clip& man = *men_[index];
    const int height = question_.totals[index];
    man.gotoAndStop(1);
    man.setVisible(height > 0);
    // Sets all the items, not just those in the stack, so that none above its height stays
    // visible.
    for (int i = 0; i < tallestStack; ++i) {
        Clip& item = man.child(numbered("item", i));
        item.setVisible(i < height);
        item.gotoAndStop(object + 1);
    }
}

void NUM_BalancingStacks::startGame() {
    if (state_ == State::Still) state_ = State::Wobbling;
}

void NUM_BalancingStacks::update() {
    // Once the stacks topple, the wobble loop must leave the men alone, or it would disturb their
    // "drop".
    if (state_ != State::Wobbling) return;
    for (Clip* man : men_) ClipTools::loopFrames(*man, 1, wobbleFrames);
}

void NUM_BalancingStacks::answer(int button) {
    if (question_.numbers[button] != question_.total()) return finish(false);
    praise();
    topple();
}

void NUM_BalancingStacks::topple() {
    state_ = State::Toppling;
    for (CustomMovieClip* man : men_) man->customPlay(CustomMovieClip::STOPATEND, "drop");
    // The first man has a stack at every level, so his fall can time the win.
    men_[0]->setCallback([this] { finish(true); });
    playSound("ToppleSound");
    playSound("CheerSound");
}

void NUM_BalancingStacks::disableInput() {
    for (auto* button : buttons_) button->setEnabled(false);
}

} // namespace com::games
