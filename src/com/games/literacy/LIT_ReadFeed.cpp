/*
 * Builds the written word on the board and runs the turn as a chain of clip callbacks. Both
 * creatures rummage, then hold up their items, and a tap compares that creature's word with the
 * correct one. A wrong item ends the turn at once; a right one is thrown, then eaten, and the win
 * is reported after the eating.
 */
#include "com/games/literacy/LIT_ReadFeed.h"

#include "com/phonics/WordBuilder.h"
#include "com/ui/elements/CustomClickable.h"

namespace com::games {

using tools::CustomMovieClip2;
using ui::elements::CustomClickable;

LIT_ReadFeed::LIT_ReadFeed(const Symbol& symbol) : Activity(symbol, "I21_GlimmetInstruction17") {
    for (Clip* creature : creatures_) creature->stop();
    monster_.stop();
    child("board").stop();
}

void LIT_ReadFeed::generateQuestion() {
    question_ = FeedingQuestion::draw(app);
    phonics::WordBuilder::build(question_.correctWord, wordDisplay_, app);
}

void LIT_ReadFeed::startGame() {
    for (auto* creature : creatures_) creature->customPlay(CustomMovieClip2::PLAYTO, "rummage", "rummage_f");
    // Both creatures play the same stretch from the same moment, so the end of the first one's
    // serves for both.
    creatures_[0]->setCallback([this] { rummageComplete(); });
}

void LIT_ReadFeed::rummageComplete() {
    for (int i = 0; i < std::ssize(creatures_); ++i) {
        creatures_[i]->gotoAndStop("object1");
        auto& item = creatures_[i]->child<CustomClickable>("item0");
        item.gotoAndStop(question_.words[i]);
        item.setCallback([this, i] { itemClick(i); });
    }
}

void LIT_ReadFeed::itemClick(int creature) {
    if (question_.words[creature] != question_.correctWord) return finish(false);
    praise();
    creatures_[creature]->customPlay(CustomMovieClip2::PLAYTO, "throw1_0", "throw1_0_f");
    creatures_[creature]->setCallback([this, creature] { throwComplete(creature); });
    // The monster waits on the first frame of "eat" during the throw; `throwComplete` then plays
    // the stretch through.
    monster_.gotoAndStop("eat");
}

void LIT_ReadFeed::throwComplete(int creature) {
    creatures_[creature]->gotoAndStop(1);
    monster_.customPlay(CustomMovieClip2::PLAYTO, "eat", "eat_f");
    monster_.setCallback([this] { finish(true); });
}

void LIT_ReadFeed::disableInput() {
    // Input may be disabled on a frame without an item, so the item is looked for rather than
    // assumed.
    for (const Clip* creature : creatures_)
        if (auto* item = creature->find<CustomClickable>("item0")) item->setEnabled(false);
}

// The callbacks capture `this`, so none may stay on the clips to run after the activity is done
// with.
void LIT_ReadFeed::cleanUp() {
    for (auto* creature : creatures_) creature->setCallback({});
    monster_.setCallback({});
}

} // namespace com::games
