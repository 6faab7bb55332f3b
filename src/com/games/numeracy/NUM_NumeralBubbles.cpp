/*
 * Makes three faces of one sort and an odd one, and gives each its own bouncing bubble. A face,
 * its bubble and the index in that bubble's callbacks share one position, with the odd face at
 * `correct`. Tapping that bubble pops it and starts two counts, a short one to hiding it and a
 * longer one to the win. A tap on another bubble loses at once.
 */
#include "com/games/numeracy/NUM_NumeralBubbles.h"

#include "com/games/Draws.h"

namespace com::games {
namespace {

using common::BouncingBubble;
using tools::Tools;
using Rules = NUM_NumeralBubbles;

constexpr int sprayFrames = 2;
constexpr int rewardFrames = 24;

/// Those of a table's indices that may be drawn, in a random order.
std::vector<int> shuffledIndices(const auto& table) {
    std::vector<int> indices = draw::permutation(static_cast<int>(table.size()));
    // Erasing by value drops index 2, which matters for FLIPS: its entry there is 0, so numeral 2
    // has no wrong form to draw.
    std::erase(indices, Rules::leftOut);
    return indices;
}

Rules::Face picture(int kind) {
    return {Rules::alikeFrame, numbered("item", kind) + numbered("_", Tools::rand(Rules::TYPES[kind]))};
}

Rules::Face numeral(int number) {
    return {Rules::alikeFrame, numbered("number", number)};
}

// For 7, FLIPS holds 2, so the label is number7_0 or number7_1.
Rules::Face wrongForm(int number) {
    return {Rules::wrongFormFrame, numbered("number", number) + numbered("_", Tools::rand(Rules::FLIPS[number]))};
}

} // namespace

Rules::Question NUM_NumeralBubbles::drawQuestion(int level) {
    if (level == EASY) {
        const std::vector<int> kinds = shuffledIndices(TYPES);
        return {picture(kinds[0]), picture(kinds[1]), picture(kinds[2]),
                Face{easyOddFrame, std::to_string(Tools::rand(easyNumerals))}};
    }
    std::vector<int> numbers = shuffledIndices(FLIPS);
    // At the medium level one numeral fills all four places, so the odd bubble is a wrong form of
    // the same numeral. At the hard level the four numerals differ.
    if (level == MEDIUM) numbers[1] = numbers[2] = numbers[3] = numbers[0];
    return {numeral(numbers[0]), numeral(numbers[1]), numeral(numbers[2]), wrongForm(numbers[3])};
}

NUM_NumeralBubbles::NUM_NumeralBubbles(const Symbol& symbol) : Activity(symbol, "I30_GlimmetInstruction2") {
    child("pauseButton").hide();
}

void NUM_NumeralBubbles::generateQuestion() {
    question_ = drawQuestion(level());
    for (int i = 0; i < std::ssize(question_); ++i) addBubble(i);
}

void NUM_NumeralBubbles::addBubble(int index) {
    BouncingBubble& bubble = addChild(create<BouncingBubble>("BouncingBubble"));
    bubbles_.push_back(&bubble);
    const int x = 100 + Tools::rand(600);
    const int y = 50 + Tools::rand(350);
    bubble.init(x, y, Tools::rand(5, true), 0);
    bubble.setSounds(soundManager_, "BounceSound", "PopSound");
    bubble.setSoundsEnabled(false);
    bubble.setCallback([this, index] { tapped(index); });
    bubble.setRedrawCallback([this, index] { refresh(index); });
}

void NUM_NumeralBubbles::refresh(int index) {
    Clip& shape = bubbles_[index]->child("bubble.shape");
    shape.gotoAndStop(question_[index].frame);
    // The inner shape is looked up after the jump, since the label belongs to the clip on that
    // frame.
    shape.child("shape").gotoAndStop(question_[index].label);
}

void NUM_NumeralBubbles::startGame() {
    for (BouncingBubble* bubble : bubbles_) bubble->setSoundsEnabled(true);
}

void NUM_NumeralBubbles::pauseChanged() {
    for (BouncingBubble* bubble : bubbles_) bubble->setPaused(paused());
}

void NUM_NumeralBubbles::tapped(int index) {
    if (index != correct) return finish(false);
    winAfter(rewardFrames);
    bubbles_[correct]->pop();
    spray_.start(sprayFrames);
    child("bather").play();
}

void NUM_NumeralBubbles::update() {
    // Only tapped starts this count, and only for the odd bubble, so `correct` is the one to hide.
    if (spray_.tick()) bubbles_[correct]->hide();
}

void NUM_NumeralBubbles::disableInput() {
    child<ui::elements::CustomElement>("pauseButton").setEnabled(false);
    for (BouncingBubble* bubble : bubbles_) bubble->setEnabled(false);
}

void NUM_NumeralBubbles::cleanUp() {
    for (BouncingBubble* bubble : bubbles_) bubble->killBubbles();
}

} // namespace com::games
