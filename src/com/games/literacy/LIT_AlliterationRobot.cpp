/*
 * Sets two pairs of noun and adjective against the robot's sound and, after a right answer,
 * carries the thing from paw to mouth to head. drawTarget and drawOther choose the pairs, and
 * correctSide_ says which animal holds the target. No single method runs the ending: each frame
 * update looks at which frames the clips have reached, so the eating sets off the robot, the robot
 * its head, and the head the narrator, whose last word finishes the turn.
 */
#include "com/games/literacy/LIT_AlliterationRobot.h"

#include "com/games/Draws.h"
#include "com/games/literacy/PictureNames.h"
#include "com/phonics/WordBuilder.h"
#include "com/phonics/Words.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace com::games {
namespace {

/// The time allowed for the first instruction, and again for the robot's adjective.
constexpr int speechFrames = 22;
constexpr int framesToNarrator = 10;
constexpr int cardWidth = 120;
constexpr int cardHeight = 50;
constexpr double cardWordY = 10;

std::vector<std::string> adjectivesOf(const std::string& noun, const std::vector<Label>& labels) {
    std::vector<std::string> adjectives;
    // For "pig", the label "pig_pink" gives "pink"; the underscore keeps out a longer noun that
    // merely starts with the same letters.
    for (const Label& label : labels)
        if (label.name.starts_with(noun + '_')) adjectives.push_back(label.name.substr(noun.size() + 1));
    std::erase(adjectives, "tall");
    std::erase(adjectives, "muddy");
    return adjectives;
}

/// A word's first sound as it is spelt, where "ch", "sh" and "th" are sounds of their own.
std::string_view onset(std::string_view word) {
    // "ship" gives "sh", "sun" gives "s" and "white" gives "w", as only c, s and t pair with the
    // h. The length is tested first, so that a one-letter word is not read past its end.
    const bool digraph = word.size() > 1 && word[1] == 'h' && std::string_view("cst").find(word[0]) != word.npos;
    return word.substr(0, digraph ? 2 : 1);
}

/// Whether the picture of `noun` seems to a child to begin with the sound that `target` begins with.
bool seemsToBeginLike(std::string_view noun, std::string_view target) {
    return namedOtherwise(noun) && onset(likelyName(noun)) == onset(target);
}

/// Whether a child would call the picture of `noun` by a name that begins with another sound: the ram is a sheep.
bool seemsToBeginOtherwise(std::string_view noun) {
    return onset(likelyName(noun)) != onset(noun);
}

} // namespace

LIT_AlliterationRobot::Pair LIT_AlliterationRobot::drawTarget(const std::vector<Label>& labels,
                                                              const GlimmetInterface& app, bool pictures) {
    while (true) {
        Pair target = drawPair(labels, app);
        if (!pictures || !seemsToBeginOtherwise(target.noun)) return target;
    }
}

LIT_AlliterationRobot::Pair LIT_AlliterationRobot::drawOther(const std::vector<Label>& labels,
                                                             const GlimmetInterface& app, std::string_view target,
                                                             bool pictures) {
    while (true) {
        // Passing the first letter is stricter than comparing onsets: for "sun" it rules out
        // "ship" too. The next test judges only what the picture may be called.
        Pair other = drawPair(labels, app, target.front());
        if (!pictures || !seemsToBeginLike(other.noun, target)) return other;
    }
}

LIT_AlliterationRobot::Pair LIT_AlliterationRobot::drawPair(const std::vector<Label>& labels,
                                                            const GlimmetInterface& app, char unlike) {
    // Draws again when the noun has no usable adjective or begins with unlike; the default 0
    // matches no letter. It ends only if some noun of the level passes both tests.
    while (true) {
        const std::string noun = phonics::Words().getExtraWord(app);
        const auto adjectives = adjectivesOf(noun, labels);
        if (noun.front() != unlike && !adjectives.empty()) return {noun, draw::oneOf(adjectives)};
    }
}

LIT_AlliterationRobot::LIT_AlliterationRobot(const Symbol& symbol) : Activity(symbol) {
    // runNarrator takes a false soundStarted as the end of a word, so a recording that fails to
    // load must clear it, or the turn could wait for ever.
    audioData_.loadFailed.add(this, [this] { audioData_.soundStarted = false; });
}

void LIT_AlliterationRobot::generateQuestion() {
    const Pair pair = drawTarget(headDisplay_.labels(), app, level() == EASY);
    const Pair other = drawOther(headDisplay_.labels(), app, pair.noun, level() == EASY);
    correctSide_ = draw::coin() ? 1 : 0;
    animals_[correctSide_].held = pair;
    animals_[1 - correctSide_].held = other;

    for (Animal& animal : animals_) level() == EASY ? holdPicture(animal) : holdCard(animal);
    head_.gotoAndStop(headRestFrame);
    headDisplay_.gotoAndStop(pair.label());
    headDisplay_.hide();
}

void LIT_AlliterationRobot::holdPicture(const Animal& animal) {
    animal.inner().child("item0").gotoAndStop(animal.held.label());
    animal.inner().play();
}

void LIT_AlliterationRobot::holdCard(Animal& animal) {
    animal.outer.gotoAndStop(wordFrame);
    animal.inner().gotoAndStop(cardHoldFrame);
    // Kept in the Animal as well as in the clip tree, because eat later hands this same display to
    // the mouth.
    animal.wordDisplay = std::make_shared<Clip>();
    animal.wordDisplay->setY(cardWordY);
    animal.inner().child("item0").addChild(animal.wordDisplay);
    phonics::WordBuilder::build(animal.held.noun, *animal.wordDisplay, app, cardWidth, cardHeight);
}

void LIT_AlliterationRobot::startGame() {
    robot_.click.add(this, [this](PointerEvent&) { sayAdjective(); });
    robot_.setHandCursor(true);
    for (const Animal& animal : animals_) listenTo(animal);
    playInstructions();
}

void LIT_AlliterationRobot::listenTo(const Animal& animal) {
    animal.outer.setHandCursor(true);
    // The reference is to an element of the member array animals_, so it outlasts this call, and
    // answer can compare by address. A tap on the speaker button asks for the word and is not an
    // answer.
    animal.outer.click.add(this, [this, &animal](PointerEvent& event) {
        if (!robotSpeaking() && event.target.name() != "speakerButton") answer(animal);
    });
    animal.inner().child("speakerButton").select.add(this, [this, &animal](Clip&) { narrate(animal.held.noun); });
}

void LIT_AlliterationRobot::playInstructions() {
    playOwn("I36_Instruct1");
    // 44 frames: with 22 left the robot says its adjective, and at 0 runInstructions plays the
    // second instruction.
    timer_.start(2 * speechFrames);
}

void LIT_AlliterationRobot::repeatInstruction() {
    if (!started() || dontRepeat_) return;
    stopOwn();
    playInstructions();
}

void LIT_AlliterationRobot::sayAdjective() {
    mouth_.gotoAndPlay(target().adjective);
}

void LIT_AlliterationRobot::narrate(std::string_view word) {
    audioData_.loadWord(word, phonics::PhonicsAudio::NARRATOR, false, true);
}

void LIT_AlliterationRobot::answer(const Animal& animal) {
    // Only a wrong answer finishes at once; a right one is finished by runNarrator after the
    // eating.
    if (&animal != &thrower()) return finish(false);
    praise();
    if (level() == EASY) return animal.inner().gotoAndPlay("throw1_0");
    animal.inner().play();
    innerMouth_.gotoAndPlay("eat_1");
}

void LIT_AlliterationRobot::update() {
    eat();
    showOnHead();
    for (const Animal& animal : animals_) blink(animal);
    runNarrator();
    runInstructions();
}

void LIT_AlliterationRobot::eat() {
    const int throwFrame = thrower().inner().currentFrame();
    // Starting "eat_0" again on each frame of the throw, 14 to 55, holds the mouth near its start,
    // so the eating runs on only after the throw.
    if (level() == EASY && throwFrame >= firstThrowFrame && throwFrame <= lastThrowFrame) {
        innerMouth_.gotoAndPlay("eat_0");
        innerMouth_.child("items").gotoAndStop(target().label());
    }
    const int frame = innerMouth_.currentFrame();
    if (frame == cardCaughtFrame) innerMouth_.child("item0").addChild(thrower().wordDisplay);
    if (frame == pictureEatenFrame || frame == cardEatenFrame) {
        robot_.play();
        // Sending the mouth back to frame 1 also keeps this block from running again on the next
        // frame.
        innerMouth_.gotoAndStop(1);
    }
}

void LIT_AlliterationRobot::showOnHead() {
    if (robot_.currentFrame() > digestedFrame) {
        headDisplay_.show();
        head_.play();
    }
    if (head_.currentFrame() == headOpenFrame) waitForResponse_.start(framesToNarrator);
}

void LIT_AlliterationRobot::blink(const Animal& animal) {
    Clip* eyes = animal.inner().find(animal.name + ".eyes");
    if (eyes && eyes->currentFrame() == 1 && draw::real(15) < 0.5) eyes->gotoAndPlay("blink");
}

void LIT_AlliterationRobot::runNarrator() {
    if (waitForResponse_.tick()) {
        narrate(target().adjective);
        narrating_ = Narrating::Adjective;
    }
    // Each step waits for the word before it to end. Nothing covers words played from a speaker
    // button, whose end must not finish the turn.
    if (audioData_.soundStarted) return;
    if (narrating_ == Narrating::Adjective) {
        narrate(target().noun);
        narrating_ = Narrating::Noun;
    } else if (narrating_ == Narrating::Noun) {
        narrating_ = Narrating::Nothing;
        finish(true);
    }
}

void LIT_AlliterationRobot::runInstructions() {
    if (timer_.tick()) playOwn(level() == EASY ? "I36_Instruct2" : "I36_Instruct3");
    if (timer_.left() == speechFrames) sayAdjective();
}

void LIT_AlliterationRobot::disableInput() {
    for (Clip* target : {&robot_, &animals_[0].outer, &animals_[1].outer}) {
        target->removeListeners(this);
        target->setHandCursor(false);
    }
    for (const Animal& animal : animals_)
        if (Clip* speaker = animal.inner().find("speakerButton")) speaker->removeListeners(this);
    dontRepeat_ = true;
    // waitForResponse_ is not touched, since after a right answer it still has to bring in the
    // narrator.
    timer_.stop();
    stopOwn();
}

} // namespace com::games
