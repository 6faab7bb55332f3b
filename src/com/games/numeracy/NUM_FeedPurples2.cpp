/*
 * Draws the mangoes on two plates and the number each side wishes for, lets the child carry
 * mangoes across one at a time, and compares both plates with the wishes when Done is pressed.
 * Visible slots are the only record of where the mangoes are. A carried mango is a hidden slot
 * plus itemMove_, which follows the pointer until the release, then either fills a slot on the
 * other plate or glides home. The win comes from update, when Mr Purple's meal reaches its last
 * awaited frame.
 */
#include "com/games/numeracy/NUM_FeedPurples2.h"

#include "com/games/Draws.h"
#include "com/games/GlideBackDrag.h"

#include <algorithm>

namespace com::games {
namespace {

using tools::Tools;
using Counts = NUM_FeedPurples2::Counts;
using Question = NUM_FeedPurples2::Question;

struct Ranges {
    /// Of the mangoes altogether.
    int min, max;
    /// Of the mangoes that have to change plates.
    int minPass, maxPass;
};

constexpr std::array<Ranges, 3> levelRanges{{{2, 3, 1, 1}, {3, 5, 1, 2}, {5, 9, 2, 3}}};
constexpr int mr = 0, mrs = 1;
constexpr double parkedX = -2000;

// Draws both plates until the total is in range and the fuller one can give minPass and keep a
// mango. Among totals in range, only 1 and 1 at the easiest level fails the second test, since 1
// is not more than 1.
Counts drawSides(const Ranges& ranges) {
    while (true) {
        const Counts sides{Tools::rand(ranges.max + 1), Tools::rand(ranges.max + 1)};
        const int total = sides[mr] + sides[mrs];
        if (total < ranges.min || total > ranges.max) continue;
        if (std::ranges::max(sides) > ranges.minPass) return sides;
        // Neither could give and still keep a mango.
        trace("fail");
    }
}

} // namespace

Question NUM_FeedPurples2::drawQuestion(int level) {
    const Ranges& ranges = levelRanges.at(level);
    const Counts sides = drawSides(ranges);
    // The upper bound is left out, so the difference is at most maxPass and below the fuller
    // plate. drawSides has made sure that this range is not empty.
    const int difference = Tools::randBetween(ranges.minPass, std::min(ranges.maxPass + 1, std::ranges::max(sides)));
    // The giver must keep at least one mango. With 6 and 3, a difference of 3 leaves only him able
    // to give, for wishes of 3 and 6; a difference of 2 lets the coin decide, and if she gives the
    // wishes are 8 and 1.
    const bool sheGives = sides[mrs] > difference && (sides[mr] <= difference || draw::coin());
    const int hisGain = sheGives ? difference : -difference;
    trace(numbered("side1 ", sides[mr]) + numbered(", side2 ", sides[mrs]) + numbered(", difference ", difference));
    return {sides, {sides[mr] + hisGain, sides[mrs] - hisGain}};
}

NUM_FeedPurples2::NUM_FeedPurples2(const Symbol& symbol) : Activity(symbol, "I27_InstructionSound") {
    itemMove_.setX(parkedX);
}

void NUM_FeedPurples2::generateQuestion() {
    question_ = drawQuestion(level());
    for (int side : {mr, mrs}) {
        sides_[side].purple.gotoAndStop(1);
        sides_[side].bubble.child("numberDisplay").gotoAndStop(question_.wishes[side]);
        for (int i = 0; i < slotCount; ++i) sides_[side].slots[i]->setVisible(i < question_.sides[side]);
    }
}

void NUM_FeedPurples2::startGame() {
    for (int side : {mr, mrs})
        for (Clip* slot : sides_[side].slots) {
            slot->pointerDown.add(this, [this, side, slot] { passOver(side, *slot); });
            slot->setHandCursor(true);
        }
    doneButton_.click.add(this, &NUM_FeedPurples2::checkAnswer);
}

void NUM_FeedPurples2::passOver(int side, Clip& mango) {
    // carry_ stays set while a mango glides home, so no other can be picked up until it has
    // landed.
    if (carry_) return;
    playOwn("ClickSound");
    mango.hide();
    // The mango sits inside a plate, so its place is converted to the coordinates in which
    // itemMove_ is positioned.
    const Point home = stageToLocal(mango.localToStage());
    carry_ = Carry{&mango, &sides_[side == mr ? mrs : mr], home, stage().pointer() - home};
    itemMove_.setPose(at(home));
    itemMove_.gotoAndStop(side + 1);
    stage().pointerUp.add(this, &NUM_FeedPurples2::stopDragging);
}

void NUM_FeedPurples2::update() {
    if (carry_) moveMango();
    Clip& mrsPurple = sides_[mrs].purple;
    if (mrsPurple.currentFrame() == endingChoiceFrame && draw::coin()) mrsPurple.gotoAndPlay("RubOff");
    if (sides_[mr].purple.currentFrame() == mealEndFrame) finish(true);
}

// Follows the pointer during the drag. After a miss it glides instead, and on arrival shows the
// slot the mango came from.
void NUM_FeedPurples2::moveMango() {
    if (!carry_->moveBack)
        itemMove_.setPosition(stage().pointer() - carry_->grabOffset);
    else if (glideHome(itemMove_, carry_->home))
        setDown(*carry_->prevMango);
}

void NUM_FeedPurples2::stopDragging() {
    stage().pointerUp.remove(this);
    const Side& receiver = *carry_.value().receiver;
    carry_->moveBack = !itemMove_.overlaps(receiver.plate);
    if (carry_->moveBack) return;
    // There are more slots than mangoes, so one is always free.
    setDown(**std::ranges::find_if_not(receiver.slots, &Clip::visible));
    soundManager_.playSound("ThudSound");
}

// Ends a carry either way: the slot is the one the mango left or a free one on the other plate.
void NUM_FeedPurples2::setDown(Clip& slot) {
    slot.show();
    itemMove_.setX(parkedX);
    carry_.reset();
}

void NUM_FeedPurples2::checkAnswer() {
    playOwn("ClickSound");
    // A mango still in the air is hidden in its slot and counts on neither plate.
    for (int side : {mr, mrs})
        if (std::ranges::count_if(sides_[side].slots, &Clip::visible) != question_.wishes[side]) return finish(false);
    praise();
    doneButton_.hide();
    for (const Side& side : sides_) {
        side.bubble.hide();
        side.purple.play();
    }
}

// The release listener is on the stage, not on a slot, so it has to be removed separately.
void NUM_FeedPurples2::disableInput() {
    for (const Side& side : sides_)
        for (Clip* slot : side.slots) {
            slot->removeListeners(this);
            slot->setHandCursor(false);
        }
    doneButton_.removeListeners(this);
    stage().pointerUp.remove(this);
}

} // namespace com::games
