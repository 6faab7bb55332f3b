/*
 * Shows a written caption over pictures, one of which has the caption's number. generateQuestion()
 * draws different numbers, takes one for the caption and deals them all out to the pictures, each
 * of which remembers its own for answer(). The instruction follows after a short wait counted in
 * update(), while the caption's audio is loaded early and played by repeatInstruction().
 */
#include "com/games/literacy/LIT_MatchTheCaption.h"

#include "com/games/Draws.h"
#include "com/phonics/SentenceBuilder.h"
#include "com/ui/elements/CustomElement.h"

#include <algorithm>

namespace com::games {
namespace {

using tools::CustomMovieClip2;
using ui::elements::CustomElement;

constexpr int framesBeforeInstruction = 12;

std::vector<int> drawDifferent(LIT_MatchTheCaption::Range range, std::size_t count) {
    std::vector<int> numbers;
    // Repeats are drawn again, so the range must hold at least `count` numbers or the loop would
    // not end. The level ranges hold 52 and 37.
    while (numbers.size() < count) {
        const int number = tools::Tools::randBetween(range.first, range.last + 1);
        if (std::ranges::count(numbers, number) == 0) numbers.push_back(number);
    }
    return numbers;
}

} // namespace

LIT_MatchTheCaption::LIT_MatchTheCaption(const Symbol& symbol) : Activity(symbol) {
    captions_.gotoAndStop(1);
}

void LIT_MatchTheCaption::generateQuestion() {
    instructWait_.start(framesBeforeInstruction);
    std::vector<int> numbers = drawDifferent(rangeOf(level()), pictures_.size());
    // Read before the numbers are dealt out. With 7, 30 and 12 the caption is 7, and chance
    // decides which picture gets it.
    captionID_ = numbers.front();
    const std::string caption = showCaption();
    for (CustomMovieClip2* picture : pictures_) showPicture(*picture, draw::takeOne(numbers));
    audio_.loadCaption(caption);
}

std::string LIT_MatchTheCaption::showCaption() {
    captions_.gotoAndStop(captionID_);
    // The hidden field supplies the text of the current caption frame; what the child sees is
    // built from it in "letters".
    auto& source = captions_.child<TextField>("tempText");
    source.hide();
    phonics::SentenceBuilder::build(source.text(), captions_.child("letters"), app);
    return source.text();
}

void LIT_MatchTheCaption::showPicture(CustomMovieClip2& picture, int number) {
    picture.gotoAndStop(1);
    picture.child("item").gotoAndStop(number);
    picture.child("item.item").gotoAndStop(1);
    picture.child<CustomElement>("hit").setCallback([this, &picture, number] { answer(picture, number); });
}

void LIT_MatchTheCaption::update() {
    if (instructWait_.tick()) playOwn("I19_GlimmetInstruction18");
}

void LIT_MatchTheCaption::repeatInstruction() {
    // Silences the instruction, so that it does not talk over the caption.
    stopOwn();
    audio_.stop();
    audio_.play();
}

void LIT_MatchTheCaption::answer(CustomMovieClip2& picture, int number) {
    if (number != captionID_) return finish(false);
    praise();
    // The turn ends only when the reward animation has played out.
    picture.setCallback([this] { finish(true); });
    picture.customPlay(CustomMovieClip2::STOPATEND, "reward");
    placeBehind(picture, child("painters"));
    child("painters").gotoAndStop("cheer");
}

void LIT_MatchTheCaption::disableInput() {
    for (const Clip* picture : pictures_) picture->child<CustomElement>("hit").setEnabled(false);
}

} // namespace com::games
