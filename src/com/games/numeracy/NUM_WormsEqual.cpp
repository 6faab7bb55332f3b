/*
 * Shares an even number of worms unequally among slots, each of which joins a place at the left
 * bucket, a place at the right and a flight between them. A side's value doubles as the index into
 * the shares, resting_ and the frame tables. update advances the flights, and doneClick compares
 * how many are at each side: equal counts start the celebration and a delayed win, unequal ones
 * lose at once.
 */
#include "com/games/numeracy/NUM_WormsEqual.h"

#include "com/games/Draws.h"
#include "com/tools/ClipTools.h"

#include <algorithm>

namespace com::games {
namespace {

using common::Flight3Clip;
using tools::ClipTools;
using tools::Tools;

constexpr std::array fewestWorms{4, 6, 10};
constexpr std::array mostWorms{6, 10, 19};
constexpr std::array sides{Flight3Clip::left, Flight3Clip::right};
constexpr int rewardFrames = 36;

} // namespace

std::array<int, 2> NUM_WormsEqual::drawShares(int level) {
    int total = 0;
    do total = Tools::randBetween(fewestWorms.at(level), mostWorms.at(level) + 1);
    while (total % 2 != 0);
    int left = 0;
    // This gives 1 to total - 2, and an equal split is redrawn. For a total of 4 the draws are 1
    // and 2, and 2 is rejected, so the shares are 1 and 3.
    do left = 1 + Tools::rand(total - 2);
    while (2 * left == total);
    return {left, total - left};
}

NUM_WormsEqual::NUM_WormsEqual(const Symbol& symbol) : Activity(symbol, "I33_GlimmetInstruction5") {
    ClipTools::randomFrame(child("leftBucket.water"));
    ClipTools::randomFrame(child("rightBucket.water"));
    for (int slot = 0; slot < slotCount; ++slot)
        flights_.emplace_back(*resting_[Flight3Clip::left][slot], *resting_[Flight3Clip::right][slot],
                              child<tools::CustomMovieClip>(numbered("flight", slot)), sounds_, "pickup1", "splash");
    doneButton_.setCallback({&NUM_WormsEqual::doneClick, this});
}

void NUM_WormsEqual::generateQuestion() {
    const auto shares = drawShares(level());
    // Both sides draw from one list, so no slot gets two worms and the place across from each worm
    // starts free. At most 18 of the 20 slots are used.
    std::vector<int> freeSlots = draw::permutation(slotCount);
    for (int side : sides)
        for (int i = 0; i < shares[side]; ++i) flights_[draw::takeOne(freeSlots)].setActive(true, side);
    for (int slot = 0; slot < slotCount; ++slot) showPose(slot, 0);
    fidget();
}

void NUM_WormsEqual::update() {
    // Fidgeting would pull clips back to their idle frames, so it stops during the celebration.
    if (celebrating_)
        celebrate();
    else
        fidget();
    for (Flight3Clip& flight : flights_) flight.updateFrames();
}

void NUM_WormsEqual::showPose(int slot, int pose) {
    for (int side : sides) resting_[side][slot]->gotoAndStop(idleFrame[side] + pose);
}

void NUM_WormsEqual::fidget() {
    const int slot = Tools::rand(slotCount);
    showPose(slot, Tools::rand(idlePoses));
}

void NUM_WormsEqual::celebrate() {
    for (int side : sides)
        for (Clip* clip : resting_[side])
            ClipTools::loopFrames(*clip, celebrationFrame[side], celebrationFrame[side] + celebrationPoses - 1);
}

int NUM_WormsEqual::restingAt(int side) const {
    return static_cast<int>(std::ranges::count(flights_, side, &Flight3Clip::getPosition));
}

void NUM_WormsEqual::doneClick() {
    if (restingAt(Flight3Clip::left) != restingAt(Flight3Clip::right)) return finish(false);
    winAfter(rewardFrames);
    celebrating_ = true;
    sounds_.playSound("SmileSound");
    child("gardener").gotoAndPlay("cheer");
}

void NUM_WormsEqual::disableInput() {
    for (Flight3Clip& flight : flights_) flight.setEnabled(false);
    doneButton_.setEnabled(false);
}

} // namespace com::games
