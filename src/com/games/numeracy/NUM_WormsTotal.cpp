/*
 * Splits a total into two pools of worms and asks for their sum. fillPool turns the two sides into
 * randomly placed visible worms, and the number row hands the pick to answer, where nothing but
 * the exact sum wins. Until input is disabled, update counts down each worm's own timer and flips
 * its frame.
 */
#include "com/games/numeracy/NUM_WormsTotal.h"

#include "com/games/Draws.h"
#include "com/tools/ClipTools.h"

namespace com::games {
namespace {

using Sides = NUM_WormsTotal::Sides;

constexpr std::array numbersOffered{3, 5, 7};
constexpr int highestNumber = 30;
constexpr int mostWorms = 20;
constexpr int rewardFrames = 12;

int halfUp(int number) {
    return (number + 1) / 2;
}

int drawTotal(int level, int gap) {
    if (level == EASY) return draw::nearest(2) + 3;
    if (level == MEDIUM) return draw::nearest(4) + 6;
    int total = 0;
    // Splitting may raise an even total by one, so room for that is kept: with a gap of 1, 20 is
    // redrawn and 19 stands.
    do total = draw::nearest(10) + 10;
    while (total + halfUp(gap) > mostWorms);
    return total;
}

int drawWriggleDelay() {
    return draw::nearest(12) + 18;
}

} // namespace

// The sides need not add up to `total`. With a gap of 1, 6 gives 4 and 3, while 5 gives 4 and 2,
// too far apart, so the greater drops to 3.
Sides NUM_WormsTotal::split(int total, int gap) {
    const int greater = halfUp(total) + halfUp(gap);
    const int lesser = total / 2 - gap / 2;
    return {gap != 0 && greater - lesser > gap ? greater - 1 : greater, lesser};
}

Sides NUM_WormsTotal::drawSides(int level) {
    const int gap = draw::nearest(level == HARD ? 2 : 1);
    const auto [greater, lesser] = split(drawTotal(level, gap), gap);
    return draw::coin() ? Sides{greater, lesser} : Sides{lesser, greater};
}

void NUM_WormsTotal::generateQuestion() {
    const Sides sides = drawSides(level());
    // Taken from the sides, because split can change the total.
    const int target = sides[0] + sides[1];
    trace(std::to_string(target));
    fillPool(series("worms0_"), sides[0]);
    fillPool(series("worms1_"), sides[1]);
    row_.draw({.target = target, .questionNum = numbersOffered.at(level()), .step = 1, .max = highestNumber});
    row_.setVisible(true);
    row_.arm({&NUM_WormsTotal::answer, this});
}

void NUM_WormsTotal::fillPool(std::vector<Clip*> places, int count) {
    for (Clip* place : places) {
        worms_.push_back({place, drawWriggleDelay()});
        place->hide();
        place->gotoAndStop(draw::ceiling(2));
        if (draw::coin()) place->setScaleX(-1);
    }
    // `places` is a copy and worms_ is already filled, so takeOne can shorten the list freely.
    for (int i = 0; i < count; ++i) draw::takeOne(places)->show();
}

void NUM_WormsTotal::update() {
    if (!wriggling_) return;
    for (Worm& worm : worms_) {
        if (--worm.timer > 0) continue;
        tools::ClipTools::flipFrames(*worm.clip, 1, 2);
        worm.timer = drawWriggleDelay();
    }
}

void NUM_WormsTotal::answer(int slotsOut) {
    playSound("ClickSound");
    if (slotsOut != 0) return finish(false);
    winAfter(rewardFrames);
    for (const Worm& worm : worms_) worm.clip->child("body").gotoAndPlay("cheer");
    child("beachDog").gotoAndPlay("cheer");
}

void NUM_WormsTotal::disableInput() {
    row_.disarm();
    wriggling_ = false;
}

} // namespace com::games
