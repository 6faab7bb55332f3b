/*
 * Deals numbers of burgers to the plates, lets the child drag one plate at a time, and adds up
 * what has been given. Pressing a plate fills held_, update moves the plate with the pointer, and
 * the release puts it back in its place before give judges it. The given burgers then appear on
 * the creature's own plate, and the turn is won when his eating animation ends.
 */
#include "com/games/numeracy/NUM_FeedPurples.h"

#include "com/games/Draws.h"

#include <algorithm>

namespace com::games {
namespace {

using tools::CustomMovieClip;
using tools::Tools;
using Question = NUM_FeedPurples::Question;

constexpr int mostBurgers = NUM_FeedPurples::mostBurgers;
/// With only two plates on the table, they move to its middle.
constexpr Point twoPlateShift{-30, -50};

// Draws again until the number is new, so `taken` must leave at least one number from 1 to
// `largest` free.
int drawOther(int largest, const std::vector<int>& taken) {
    int number = 0;
    do number = draw::ceiling(largest);
    while (std::ranges::count(taken, number) > 0);
    return number;
}

Question onePlateQuestion(int largest) {
    const int first = draw::ceiling(largest);
    const int second = drawOther(largest, {first});
    return {{first, second, 0, 0}, draw::coin() ? first : second};
}

// Splits the wanted number in two and adds two spares that equal neither part nor the whole. For 7
// split into 3 and 4, the spares might be 1 and 2; then 4, 1 and 2 also make 7, and give accepts
// that too.
Question addingQuestion() {
    const int wanted = Tools::randBetween(3, mostBurgers + 1);
    const int a = draw::ceiling(wanted - 2);
    const int b = wanted - a;
    const int spare = drawOther(mostBurgers, {a, b, wanted});
    std::vector numbers{a, b, spare, drawOther(mostBurgers, {a, b, wanted, spare})};
    Question question{{}, wanted};
    for (int& burgers : question.answers) burgers = draw::takeOne(numbers);
    return question;
}

void showBurgers(Clip& plate, int count) {
    for (int i = 0; i < mostBurgers; ++i) plate.child(numbered("item", i)).setVisible(i < count);
}

} // namespace

Question NUM_FeedPurples::drawQuestion(int level) {
    return level == HARD ? addingQuestion() : onePlateQuestion(level == EASY ? 5 : mostBurgers);
}

NUM_FeedPurples::NUM_FeedPurples(const Symbol& symbol) : Activity(symbol, "I26_GlimmetInstruction15") {
    creature_.stop();
}

void NUM_FeedPurples::generateQuestion() {
    question_ = drawQuestion(level());
    for (int i = 0; i < plateCount; ++i) {
        Clip& plate = *plates_[i];
        plate.setVisible(question_.answers[i] > 0);
        if (level() != HARD) plate.setPosition(plate.position() + twoPlateShift);
        showBurgers(plate, question_.answers[i]);
        plate.pointerDown.add(this, [this, i] { clickBurger(i); });
    }
    creature_.gotoAndStop(1);
    showBurgers(creature_.child("plate"), 0);
    child("thoughtBubble.numberDisplay").gotoAndStop(question_.correctTotal);
}

void NUM_FeedPurples::clickBurger(int plate) {
    // A button may have swallowed the release of the plate before.
    putBack();
    clicker_.click();
    const Point start = plates_[plate]->position();
    // The offset keeps the plate under the same point of the pointer. A plate at (300, 400)
    // pressed at (310, 420) stands at (350, 280) once the pointer is at (360, 300).
    held_ = Held{plate, start, stage().pointer() - start};
    plates_[plate]->raise();
    stage().pointerUp.add(this, &NUM_FeedPurples::releaseBurger);
}

void NUM_FeedPurples::update() {
    if (held_) plates_[held_->plate]->setPosition(stage().pointer() - held_->grabOffset);
}

void NUM_FeedPurples::releaseBurger() {
    const int plate = held_.value().plate;
    // Read before putBack, which moves the plate to its starting place.
    const Point drop = plates_[plate]->position();
    putBack();
    playSound("putdown");
    if (drop.y < dropBottom && drop.x > dropLeft && drop.x < dropRight) give(plate);
}

// Also works with nothing held, so it can be called before a new grab and when input ends.
void NUM_FeedPurples::putBack() {
    stage().pointerUp.remove(this);
    if (held_) plates_[held_->plate]->setPosition(held_->start);
    held_.reset();
}

void NUM_FeedPurples::give(int plate) {
    curTotal_ += question_.answers[plate];
    // All four plates together are always too many, so a child who is still short has a plate left to give.
    const int missing = question_.correctTotal - curTotal_;
    // With 7 wanted at the hardest level, a plate of 3 leaves 4 missing and play goes on; a 9
    // after it makes -5 and loses. At the other levels one plate has to match exactly.
    if (missing < 0 || (missing > 0 && level() != HARD)) return finish(false);
    // An emptied plate must not be picked up again, or its burgers would be added twice.
    plates_[plate]->removeListeners(this);
    showBurgers(*plates_[plate], 0);
    showBurgers(creature_.child("plate"), curTotal_);
    if (missing == 0) eat();
}

void NUM_FeedPurples::eat() {
    // Set before the animation starts, since this callback is what ends the turn.
    creature_.setCallback([this] { animComplete(); });
    creature_.customPlay(CustomMovieClip::STOPATEND);
    praise();
    child("thoughtBubble").hide();
}

void NUM_FeedPurples::disableInput() {
    putBack();
    for (Clip* plate : plates_) plate->removeListeners(this);
}

} // namespace com::games
