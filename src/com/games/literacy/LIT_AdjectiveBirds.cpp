/*
 * Describes one of twelve birds in speech and waits for a tap on it. generateQuestion builds the
 * phrase, startGame plays the instruction, and speechTimer_ then spaces out the words until arm
 * makes the birds tappable. answer_ moves from None to Wrong, or to RightTapped and then Right,
 * and update reads it to start the celebration, whose last flap ends the turn.
 */
#include "com/games/literacy/LIT_AdjectiveBirds.h"

#include "com/games/Draws.h"

namespace com::games {
namespace {

constexpr int instructionGap = 14;
constexpr int wordGap = 10;
/// The third adjective is the attribute, the longest of the words.
constexpr std::size_t attributePlace = 3;
constexpr int attributeGap = 12;

constexpr double chirpChance = 1.0 / 300;
constexpr int chirpFrames = 5;
constexpr int flaps = 7;

/// Each child of a body, and the attribute that it shows.
constexpr std::pair<std::string_view, int> accessories[] = {
    {"scary", 1}, {"dirt", 2}, {"ball", 3}, {"guitar", 4}, {"old", 5}, {"cane", 5}, {"pad", 6}, {"paintbrush", 6},
};

} // namespace

void LIT_AdjectiveBirds::generateQuestion() {
    const birds::Question question = birds::drawQuestion(level());
    for (int i = 0; i < birds::BIRD_NUM; ++i) {
        birds_[i]->gotoAndStop(question.birds[i].frame());
        for (const auto& [name, attribute] : accessories)
            body(i).child(name).setVisible(attribute == question.birds[i].attribute);
    }
    correctBird_ = question.correct;
    // The words are views of string literals, so they outlive the local question.
    phrase_ = question.birds[correctBird_].adjectives();
    phrase_.emplace_back("bird");
}

void LIT_AdjectiveBirds::startGame() {
    playOwn("I35_Instruct1");
    wordsSpoken_ = 0;
    speechTimer_.start(instructionGap);
}

void LIT_AdjectiveBirds::repeatInstruction() {
    if (!started()) return;
    // Birds still chirp during a replay, but silently until arm runs again.
    playTweets_ = false;
    stopOwn();
    startGame();
}

void LIT_AdjectiveBirds::update() {
    if (answer_ == Answer::RightTapped) celebrate();
    if (flapsLeft_ > 0) flap();
    for (int i = 0; i < birds::BIRD_NUM; ++i) chirp(i);
    if (speechTimer_.tick()) speakNext();
}

void LIT_AdjectiveBirds::speakNext() {
    if (wordsSpoken_ == phrase_.size()) return arm();
    playOwn(phrase_[wordsSpoken_++]);
    // wordsSpoken_ has already moved on, so 3 means that the third word has just begun and needs
    // the longer gap after it.
    const bool wasAttribute = level() >= HARD && wordsSpoken_ == attributePlace;
    speechTimer_.start(wasAttribute ? attributeGap : wordGap);
}

void LIT_AdjectiveBirds::arm() {
    // A replay can end after an answer has been given during it.
    if (answer_ != Answer::None) return;
    playTweets_ = true;
    // After a replay the birds may still have their listeners; without this a tap would call
    // checkAnswer twice.
    disableInput();
    for (int i = 0; i < birds::BIRD_NUM; ++i) {
        birds_[i]->click.add(this, [this, i] { checkAnswer(i); });
        birds_[i]->setHandCursor(true);
    }
}

void LIT_AdjectiveBirds::disableInput() {
    for (Clip* bird : birds_) {
        bird->removeListeners(this);
        bird->setHandCursor(false);
    }
}

void LIT_AdjectiveBirds::checkAnswer(int bird) {
    disableInput();
    answer_ = bird == correctBird_ ? Answer::RightTapped : Answer::Wrong;
    if (answer_ == Answer::Wrong) finish(false);
}

void LIT_AdjectiveBirds::celebrate() {
    answer_ = Answer::Right;
    praise();
    tweet();
    body(correctBird_).gotoAndStop(chirping);
    flapsLeft_ = flaps;
    child("song").setPosition(birds_[correctBird_]->position());
    child("song").gotoAndStop("sing");
}

// Moves the body one way on each call and counts only the returns to rest. It starts in the
// chirping frame, so seven returns need six rises between them.
void LIT_AdjectiveBirds::flap() {
    Clip& flapping = body(correctBird_);
    if (flapping.currentFrame() == resting) return flapping.nextFrame();
    flapping.prevFrame();
    if (--flapsLeft_ == 0) finish(true);
}

void LIT_AdjectiveBirds::chirp(int bird) {
    // The timer runs before the return below, so that a bird caught in mid-chirp settles even
    // after an answer.
    if (chirpTimers_[bird].tick()) body(bird).prevFrame();
    if (answer_ != Answer::None || body(bird).currentFrame() != resting || draw::real() >= chirpChance) return;
    if (playTweets_) tweet();
    body(bird).nextFrame();
    chirpTimers_[bird].start(chirpFrames);
}

void LIT_AdjectiveBirds::tweet() {
    playOwn(numbered("tweet", draw::nearest(5)), {.volume = 0.5, .pan = 1});
}

} // namespace com::games
