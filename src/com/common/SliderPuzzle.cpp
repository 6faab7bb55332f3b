/*
 * Scrambles the picture by walking the gap from cell to cell, and checks each of the child's moves
 * against that walk in reverse. The owner calls `hideItem` first, then `addMistake` for each step,
 * then `enable`. A press starts a drag, the release settles it or starts a slide, and `judge`
 * rules on a tile that has reached the gap. `update` advances the drag, the slide and the final
 * fade on each frame.
 */
#include "com/common/SliderPuzzle.h"

#include "com/tools/ClipTools.h"
#include "com/tools/Tools.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace com::common {
namespace {

using tools::Tools;

constexpr int side = 3;
constexpr double inLineWithin = 5;
constexpr double reach = 180;
constexpr double slidesOnFrom = 90;
constexpr double snapsWithin = 2;
constexpr int fadeFrames = 20;
constexpr std::string_view clickSound = "ClickSound";

// Row and column distances must add up to 1. Cell 0 gives 1 and 3, while cells 2 and 3 are no
// neighbours, as they lie on different rows.
std::vector<int> neighbours(int cell) {
    std::vector<int> found;
    for (int other = 0; other < side * side; ++other)
        if (std::abs(other % side - cell % side) + std::abs(other / side - cell / side) == 1) found.push_back(other);
    return found;
}

// The smaller offset must be nearly nothing and the larger one within a cell's reach, which rules
// out diagonal tiles.
bool inLine(Point a, Point b) {
    const auto [across, along] = std::minmax({std::abs(a.x - b.x), std::abs(a.y - b.y)});
    return across <= inLineWithin && along < reach;
}

bool sameUnit(double a, double b) {
    return std::floor(a) == std::floor(b);
}

double between(double value, double a, double b) {
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

// From 0 to 150 the steps are 75, 112.5, 131.25 and so on. The snap ends what halving alone would
// drag out.
double halfwayTo(double target, double from) {
    const double next = (from + target) / 2;
    return std::abs(target - next) < snapsWithin ? target : next;
}

} // namespace

SliderPuzzle::SliderPuzzle(const Symbol& symbol) : Clip(symbol) {
    tools::ClipTools::randomFrame(*this);
    const std::string stem = numbered("p", currentFrame() - 1) + "_tile";
    for (int tile = 0; tile < cells; ++tile) {
        tiles_[tile] = &child(numbered(stem, tile));
        tiles_[tile]->pointerDown.add(this, [this, tile] { press(tile); });
        // Home positions are recorded here, before any scrambling moves a tile.
        locs_[tile] = tiles_[tile]->position();
        map_[tile] = tile;
    }
    lockTiles();
    stage().enterFrame.add(this, &SliderPuzzle::update);
}

void SliderPuzzle::setCallbacks(tools::Callback<bool> result, tools::Callback<bool> animationEnd) {
    completeCallback_ = std::move(result);
    animCompleteCallback_ = std::move(animationEnd);
}

void SliderPuzzle::hideItem() {
    hiddenItem_ = Tools::rand(cells);
    tiles_[hiddenItem_]->hide();
    map_[hiddenItem_] = noTile;
    mistakeList_ = {hiddenItem_};
}

void SliderPuzzle::addMistake() {
    std::vector<int> choices = neighbours(gap());
    // A cell the gap has not visited still holds its own tile, so each step moves a tile out of
    // its home. `judge` relies on this. A gap that went 1, 4, 3, 0 has no such cell left.
    std::erase_if(choices, [this](int cell) { return std::ranges::count(mistakeList_, cell) > 0; });
    if (choices.empty()) throw Error("the puzzle's gap has nowhere new to go");
    const int cell = choices[Tools::rand(static_cast<int>(choices.size()))];
    tiles_[map_[cell]]->setPosition(locs_[gap()]);
    std::swap(map_[cell], map_[gap()]);
    mistakeList_.push_back(cell);
}

void SliderPuzzle::enable() {
    // The tile just placed also lies beside the new gap, and is left locked so that the move can't
    // be taken back.
    for (int cell : neighbours(gap()))
        if (map_[cell] != lastClicked_) tiles_[map_[cell]]->setTakesInput(true);
}

void SliderPuzzle::disableButtons() {
    disabled_ = true;
    drag_.reset();
    lockTiles();
    for (Clip* tile : tiles_) tile->pointerDown.remove(this);
    stage().pointerUp.remove(this, &SliderPuzzle::release);
}

void SliderPuzzle::lockTiles() {
    for (Clip* tile : tiles_) tile->setTakesInput(false);
}

void SliderPuzzle::press(int tile) {
    const Point start = tiles_[tile]->position();
    if (!inLine(start, locs_[gap()])) return;
    // The offset between pointer and tile is kept, so the tile doesn't jump to the pointer when
    // grabbed.
    drag_ = {tile, start, locs_[gap()], stage().pointer() - start};
    stage().pointerUp.add(this, &SliderPuzzle::release);
}

void SliderPuzzle::release() {
    stage().pointerUp.remove(this, &SliderPuzzle::release);
    // Emptying the drag stops `update` from pulling the tile after the pointer.
    const Drag drag = *std::exchange(drag_, {});
    const Point here = tiles_[drag.tile]->position();
    if (sameUnit(here.x, drag.end.x) && sameUnit(here.y, drag.end.y)) {
        soundManager_.playSound(clickSound);
        return judge(drag.tile);
    }
    const double moved = std::max(std::abs(here.x - drag.start.x), std::abs(here.y - drag.start.y));
    // A tile dragged 100 units goes on to the gap and is judged; one dragged 60 goes back and is
    // not.
    const bool slidesOn = moved >= slidesOnFrom;
    slide_ = {drag.tile, slidesOn ? drag.end : drag.start, slidesOn};
}

void SliderPuzzle::update() {
    // The fade comes first, so that one begun by this frame's slide still takes its full time.
    if (fade_) fadeIn();
    if (drag_) followPointer();
    if (slide_) slideOn();
}

void SliderPuzzle::followPointer() {
    const auto [tile, start, end, grabOffset] = *drag_;
    const Point wanted = stage().pointer() - grabOffset;
    tiles_[tile]->setPosition({between(wanted.x, start.x, end.x), between(wanted.y, start.y, end.y)});
}

void SliderPuzzle::slideOn() {
    const auto [tile, target, checkAnswer] = *slide_;
    Clip& clip = *tiles_[tile];
    clip.setPosition({halfwayTo(target.x, clip.x()), halfwayTo(target.y, clip.y())});
    // Exact comparison works because `halfwayTo` returns the target itself once close.
    if (clip.position() != target) return;
    slide_.reset();
    if (disabled_) return;
    soundManager_.playSound(clickSound);
    if (checkAnswer) judge(tile);
}

void SliderPuzzle::fadeIn() {
    tiles_[hiddenItem_]->setAlpha(static_cast<double>(++*fade_) / fadeFrames);
    if (*fade_ < fadeFrames) return;
    fade_.reset();
    animCompleteCallback_.call(true);
}

void SliderPuzzle::judge(int tile) {
    lastClicked_ = tile;
    lockTiles();
    // The right tile is the one whose home is the gap. If the gap went from 4 to 5, tile 5 now
    // sits in cell 4 and must return.
    if (tile != gap()) {
        completeCallback_.call(false);
        animCompleteCallback_.call(false);
        return;
    }
    // Popped before the swap, so that `gap()` names the cell the tile has just left. In the
    // example that is cell 4, which becomes the empty one.
    mistakeList_.pop_back();
    std::swap(map_[tile], map_[gap()]);
    // One entry left means the gap is back at the hidden tile's home and the picture is whole.
    if (mistakeList_.size() > 1) return enable();

    completeCallback_.call(true);
    tiles_[hiddenItem_]->show();
    tiles_[hiddenItem_]->setAlpha(0);
    fade_ = 0;
}

} // namespace com::common
