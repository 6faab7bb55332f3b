/*
 * Shows one letter, or a word with a gap, and offers the letter on two cards, one of them
 * mirrored. checkAnswer plays the response, records the pressed side and starts that card's
 * animation; from then on update follows the card's frames and the counters, which play the sounds
 * and set resultDue_. The turn ends in endTurn, straight from the decision for a wrong card and
 * after the celebration for the right one.
 */
#include "com/games/literacy/LIT_BorD.h"

#include "com/games/Draws.h"

namespace com::games {
namespace {

constexpr int dFrame = 1;
constexpr int blankSlot = 1;
constexpr int filledSlot = 2;

constexpr int framesToFirstWord = 15;
constexpr int framesToSpeaker = 35;

// Counted from the card's `pressFrame`.
constexpr int framesToLetterSound = 10;
constexpr int framesToMediumResult = 5;
constexpr int framesToWholeWord = 3;
constexpr int framesToHardResult = 20;

int frameOfLetter(char letter) {
    return static_cast<int>(LIT_BorD::letters.find(letter)) + 1;
}

void showOn(Clip& holder, int frame) {
    holder.child("letter").gotoAndStop(frame);
    holder.child("letter.letter_case").stop();
}

void fill(Clip& slot, int frame) {
    slot.gotoAndStop(filledSlot);
    showOn(slot, frame);
}

} // namespace

void LIT_BorD::generateQuestion() {
    speakerButton_.hide();
    if (level() == HARD)
        showWord();
    else
        showLetter();
    showCards();
}

void LIT_BorD::showLetter() {
    target_ = draw::ceiling(2);
    targetSlot_ = &placard_.child("slot0");
    fill(*targetSlot_, target_);
    if (level() == MEDIUM) targetSlot_->child("letter").setRotation(draw::coin() ? 90 : 270);
}

void LIT_BorD::showWord() {
    word_ = hardWords[draw::nearest(std::ssize(hardWords) - 1)];
    placard_.gotoAndStop(std::ssize(word_) - 1);
    const auto slots = placard_.series("slot");
    for (std::size_t i = 0; i < word_.size(); ++i) fill(*slots[i], frameOfLetter(word_[i]));

    // "bed" can lose its first or its last letter, while in "dog" both searches find the d. Each
    // word must hold a b or a d, or gap would be npos.
    const std::size_t gap = draw::coin() ? word_.find_first_of("bd") : word_.find_last_of("bd");
    target_ = frameOfLetter(word_[gap]);
    targetSlot_ = slots[gap];
    targetSlot_->gotoAndStop(blankSlot);
    targetSlot_->child("static_screen").gotoAndStop(1);
}

void LIT_BorD::showCards() {
    correctSide_ = draw::coin() ? 1 : 0;
    for (Clip* card : sides_) {
        card->stop();
        showOn(*card, target_);
    }
    // A mirrored b reads as a d and the other way round, so one frame serves both cards.
    Clip& mirrored = sides_[1 - correctSide_]->child("letter");
    mirrored.setScaleX(-mirrored.scaleX());
}

void LIT_BorD::startGame() {
    for (int i = 0; i < std::ssize(sides_); ++i) {
        sides_[i]->pointerDown.add(this, [this, i](PointerEvent&) { checkAnswer(i); });
        sides_[i]->setHandCursor(true);
    }
    playInstruction();
    if (level() != HARD) return;
    speakerTimer_.start(framesToSpeaker);
    speakerButton_.show();
    targetSlot_->child("static_screen").play();
}

void LIT_BorD::playInstruction() {
    playOwn(level() == HARD ? "I37_Instruct1" : "I37_Instruct2");
}

void LIT_BorD::repeatInstruction() {
    if (!started() || dontRepeat_) return;
    stopOwn();
    playInstruction();
}

void LIT_BorD::sayWord() {
    audioData_.loadWord(word_, phonics::PhonicsAudio::NARRATOR, false, true);
}

void LIT_BorD::checkAnswer(int side) {
    pressedSide_ = side;
    app.playResponse(side == correctSide_);
    sides_[side]->play();
    disableInput();
    stopOwn();
}

void LIT_BorD::update() {
    runCounters();
    if (pressedSide_) followCard(*sides_[*pressedSide_]);
}

void LIT_BorD::runCounters() {
    // Says the letter on the pressed card: with d as the target, the right card gives true == true
    // and "DSound", the mirrored one true == false and "BSound".
    if (letterTimer_.tick()) playOwn((target_ == dFrame) == (pressedSide_ == correctSide_) ? "DSound" : "BSound");

    if (resultTimer_.tick()) resultDue_ = true;
    // 17 left is three frames after the press. EASY starts this counter at 1 and MEDIUM at 5, so
    // only HARD says the word here.
    if (resultTimer_.left() == framesToHardResult - framesToWholeWord) sayWord();

    if (speakerTimer_.tick()) speakerButton_.select.add(this, [this](Clip&) { sayWord(); });
    if (speakerTimer_.left() == framesToSpeaker - framesToFirstWord) sayWord();
}

void LIT_BorD::followCard(Clip& card) {
    const int frame = card.currentFrame();
    if (frame == pressFrame) cardPressed();
    // Started one frame early, so that the counter has run out when the card reaches the decision
    // frame: runCounters comes before followCard.
    if (frame == decisionFrame - 1 && level() == EASY) resultTimer_.start(1);
    if (frame == lastFrame) endTurn(card);
    if (frame != decisionFrame || !resultDue_) return;
    if (pressedSide_ == correctSide_)
        card.gotoAndPlay(celebrationFrame);
    else
        endTurn(card);
}

void LIT_BorD::cardPressed() {
    playOwn("ButtonPress");
    if (level() == HARD) {
        // The gap gets the right letter whichever card was pressed.
        fill(*targetSlot_, target_);
        resultTimer_.start(framesToHardResult);
        return;
    }
    letterTimer_.start(framesToLetterSound);
    if (level() == MEDIUM) {
        targetSlot_->child("letter").setRotation(0);
        resultTimer_.start(framesToMediumResult);
    }
}

void LIT_BorD::endTurn(Clip& card) {
    card.gotoAndStop(1);
    finish(pressedSide_ == correctSide_);
}

void LIT_BorD::disableInput() {
    for (Clip* card : sides_) {
        card->removeListeners(this);
        card->setHandCursor(false);
    }
    speakerButton_.removeListeners(this);
    // Without this, an answer given in the first 35 frames would be followed by a speaker button
    // that listens again.
    speakerTimer_.stop();
    dontRepeat_ = true;
}

} // namespace com::games
