/*
 * Draws four different numbers for the boxes' dots and puts one of them on the seesaw's creature.
 * The right tap starts a chain in which the end of one seesaw run calls the next step: a shift
 * unless the box is the first, then the launch, then animComplete. From there update steps the box
 * to its last frame and reports the win. A wrong tap loses at once.
 */
#include "com/games/numeracy/NUM_TidyUpNumbers.h"

#include "com/games/Draws.h"

namespace com::games {
namespace {

struct Range {
    int smallest, largest;
};

constexpr std::array<Range, 3> levelRanges{{{1, 5}, {1, 9}, {10, NUM_TidyUpNumbers::largestNumber}}};

} // namespace

NUM_TidyUpNumbers::Question NUM_TidyUpNumbers::drawQuestion(int level) {
    const auto [smallest, largest] = levelRanges.at(level);
    Question question{{}, tools::Tools::rand(boxCount)};
    // A permutation rules out duplicates. At the hard level it covers 11 values, so an order of 3
    // gives the number 13.
    const std::vector<int> order = draw::permutation(largest - smallest + 1);
    for (int i = 0; i < boxCount; ++i) question.numbers[i] = smallest + order[i];
    return question;
}

NUM_TidyUpNumbers::NUM_TidyUpNumbers(const Symbol& symbol) : Activity(symbol, "I32_GlimmetInstruction6") {
    for (Clip* box : boxes_) box->gotoAndStop(1);
    seesaw_.gotoAndStop(1);
}

void NUM_TidyUpNumbers::generateQuestion() {
    question_ = drawQuestion(level());
    for (int i = 0; i < boxCount; ++i) {
        boxes_[i]->setCallback([this, i] { boxClick(i); });
        boxes_[i]->gotoAndStop(1);
        boxes_[i]->child("creature").hide();
        // Seven dots are on frame 8. correctAnswer adds the same 1, so it too is a frame and not
        // the number.
        boxes_[i]->child("dots").gotoAndStop(question_.numbers[i] + 1);
    }
    seesaw_.gotoAndStop(1);
    seesaw_.child("numeral").gotoAndStop(correctAnswer());
}

void NUM_TidyUpNumbers::boxClick(int box) {
    if (box != question_.correct) return finish(false);
    praise();
    if (box == 0) return fire();
    run("shift1-", &NUM_TidyUpNumbers::fire);
}

void NUM_TidyUpNumbers::fire() {
    run("launch", &NUM_TidyUpNumbers::animComplete);
}

void NUM_TidyUpNumbers::run(std::string_view stem, void (NUM_TidyUpNumbers::*then)()) {
    // Labels count boxes from 1: for box index 2 the runs are shift1-3 and then launch3.
    const std::string label = numbered(stem, question_.correct + 1);
    seesaw_.setCallback([this, then] { (this->*then)(); });
    seesaw_.customPlay(tools::CustomMovieClip::PLAYTO, label, label + "_f");
    // A jump of the seesaw's timeline may bring its passenger back with the artwork's numeral.
    seesaw_.child("numeral").gotoAndStop(correctAnswer());
}

void NUM_TidyUpNumbers::animComplete() {
    ending_ = true;
    Clip& creature = boxes_[question_.correct]->child("creature");
    creature.show();
    creature.gotoAndStop(1);
    creature.child("numeral").gotoAndStop(correctAnswer());
}

void NUM_TidyUpNumbers::update() {
    if (!ending_) return;
    Clip& box = *boxes_[question_.correct];
    box.nextFrame();
    // Cleared on the last frame, so that finish runs once.
    ending_ = box.currentFrame() < box.totalFrames();
    if (!ending_) finish(true);
}

void NUM_TidyUpNumbers::disableInput() {
    for (auto* box : boxes_) box->setEnabled(false);
}

} // namespace com::games
