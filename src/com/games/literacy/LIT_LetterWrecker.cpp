/*
 * Spells a pictured word on four posters with one letter too many and has the wrecker strike that
 * letter when it is tapped. A right tap plays the knock, whose end calls wreckEnded(); that starts
 * the poster's fall and a counter, and update() ends the turn when the counter runs out. A wrong
 * tap ends the turn at once.
 */
#include "com/games/literacy/LIT_LetterWrecker.h"

#include "com/games/Draws.h"
#include "com/games/literacy/PictureNames.h"
#include "com/phonics/Letter.h"

#include <algorithm>
#include <iterator>

namespace com::games {

using tools::CustomMovieClip;
using tools::Tools;

LIT_LetterWrecker::LIT_LetterWrecker(const Symbol& symbol) : Activity(symbol, "I18_GlimmetInstruction3") {}

// The picture is the only clue to the word: an extra letter in the name that a child gives it would seem to belong.
// No extra letter is in the word itself.
char LIT_LetterWrecker::drawExtra(const Item& item) {
    // At least one extra must be missing from the likely name, or there is nothing left to draw.
    const std::string_view name = likelyName(item.word);
    std::string extras;
    std::ranges::copy_if(item.extras, std::back_inserter(extras),
                         [&](char letter) { return name.find(letter) == name.npos; });
    return draw::oneOf(extras);
}

const LIT_LetterWrecker::Item& LIT_LetterWrecker::drawItem() const {
    const std::string range = numbered("l", level());
    // The labels' frame numbers serve only as indexes into `itemList`; the picture itself is found
    // by the word. at() throws if a label lies beyond the list.
    return itemList.at(Tools::randBetween(itemClip_.frameOf(range), itemClip_.frameOf(range + "_f")));
}

void LIT_LetterWrecker::generateQuestion() {
    const Item& item = drawItem();
    itemClip_.gotoAndStop(item.word);
    // Gives 0 or 3. With "cat" and an extra "n" the posters read "ncat" or "catn"; this relies on
    // words of three letters.
    correct_ = lastPoster * Tools::rand(2);
    std::string letters(item.word);
    letters.insert(letters.begin() + correct_, drawExtra(item));
    for (int i = 0; i <= lastPoster; ++i) {
        posters_[i]->gotoAndStop(1);
        posters_[i]->child<phonics::Letter>("letter").setLetter(letters.substr(i, 1), app);
        posters_[i]->setCallback([this, i] { handleClick(i); });
    }
    wrecker_.gotoAndStop(1);
}

void LIT_LetterWrecker::handleClick(int poster) {
    if (poster != correct_) return finish(false);
    praise();
    const std::string knock = numbered("hit", poster);
    wrecker_.setCallback({&LIT_LetterWrecker::wreckEnded, this});
    wrecker_.customPlay(CustomMovieClip::PLAYTO, knock, knock + "_f");
}

void LIT_LetterWrecker::wreckEnded() {
    counter_.start(fallFrames);
    posters_[correct_]->gotoAndPlay(2);
    if (correct_ != 0) return;
    // Cleared first, because the end of the remaining animation would otherwise call this method
    // again and restart the counter.
    wrecker_.setCallback({});
    wrecker_.customPlay(CustomMovieClip::STOPATEND);
}

void LIT_LetterWrecker::update() {
    if (counter_.tick()) finish(true);
}

void LIT_LetterWrecker::disableInput() {
    for (auto* poster : posters_) poster->setEnabled(false);
}

} // namespace com::games
