/*
 * Sets out creatures in a shuffled line and hidden slots from tallest to shortest, and has each
 * creature dropped on the slot of its height. A clip's frame is its height, so `checkOrder` just
 * compares frames. A match swaps the creature for the slot's own figure, and a mismatch loses.
 * When `filled_` reaches the number of slots, `beginReward` sets the heads going and `update`
 * waits for them before reporting the win.
 */
#include "com/games/computing/ICT_OrderHeight.h"

#include "com/games/Draws.h"

#include <algorithm>

namespace com::games {
namespace {

constexpr Point slotReach{50, 50};
constexpr int steepestRise = 3;

std::vector<int> shuffled(const std::vector<int>& heights) {
    std::vector<int> line;
    // Heights already in the line are drawn again, so they must all differ or the loop would never
    // end.
    while (line.size() < heights.size()) {
        const int height = heights[draw::nearest(static_cast<int>(heights.size()) - 1)];
        if (std::ranges::count(line, height) == 0) line.push_back(height);
    }
    return line;
}

bool acceptable(const std::vector<int>& line) {
    const auto tooSteep = [](int before, int height) { return height - before > steepestRise; };
    // Rising order is refused, and so is a rise of more than 3 between neighbours, while a fall
    // may be any size: 4, 7, 1 passes, but 1, 7, 4 fails.
    return !std::ranges::is_sorted(line) && std::ranges::adjacent_find(line, tooSteep) == line.end();
}

void showHeight(Clip& clip, int height) {
    clip.gotoAndStop(height);
    clip.child("head").stop();
}

} // namespace

std::vector<int> ICT_OrderHeight::options(int level) {
    if (level == EASY) return {7, 4, 1};
    if (level == MEDIUM) return {7, 5, 4, 2, 1};
    return {9, 8, 7, 5, 4, 2, 1};
}

std::vector<int> ICT_OrderHeight::drawLine(int level) {
    std::vector<int> line;
    do line = shuffled(options(level));
    while (!acceptable(line));
    return line;
}

ICT_OrderHeight::ICT_OrderHeight(const Symbol& symbol) : Activity(symbol, "I6_InstructionSound") {
    stop();
}

void ICT_OrderHeight::generateQuestion() {
    gotoAndStop(level() + 1);
    slots_ = series("answer");
    const std::vector<int> row = options(level());
    const std::vector<int> line = drawLine(level());
    for (int i = 0; i < std::ssize(row); ++i) {
        showHeight(*slots_[i], row[i]);
        slots_[i]->hide();
        Clip& creature = child(numbered("creature", i));
        showHeight(creature, line[i]);
        drag_.add(creature);
    }
}

void ICT_OrderHeight::update() {
    drag_.update();
    if (!playReward_) return;
    const Clip& head = slots_[0]->child("head");
    // The heads start together, and the first slot's decides when the reward is over.
    if (head.currentFrame() < head.totalFrames()) return;
    playReward_ = false;
    for (Clip* slot : slots_) slot->child("head").stop();
    finish(true);
}

bool ICT_OrderHeight::dropped(int piece) {
    Clip& creature = drag_.piece(piece);
    const auto slot = firstWithin(slots_, creature.position(), slotReach);
    if (slot) checkOrder(creature, *slot);
    // True even for a wrong slot, as `checkOrder` has then ended the turn; false means that no
    // slot was in reach.
    return slot.has_value();
}

void ICT_OrderHeight::checkOrder(Clip& creature, int index) {
    Clip& slot = *slots_[index];
    // A filled slot also counts as wrong, since no other creature has its height.
    if (creature.currentFrame() != slot.currentFrame()) return finish(false);
    clicker_.click();
    creature.hide();
    slot.show();
    if (Clip* ghost = find(numbered("ghost", index))) ghost->hide();
    if (++filled_ == std::ssize(slots_)) beginReward();
}

void ICT_OrderHeight::beginReward() {
    for (Clip* slot : slots_) slot->child("head").play();
    praise();
    playOwn("GiraffeBabble");
    playReward_ = true;
}

} // namespace com::games
