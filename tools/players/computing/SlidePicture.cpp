#include "players/Child.h"

#include <algorithm>

namespace players {
namespace {

constexpr double tileSize = 154;

std::vector<Clip*> tilesOnShow(const Clip& puzzle) {
    std::vector<Clip*> tiles;
    for (const auto& each : puzzle.children())
        if (seen(*each)) tiles.push_back(each->asClip());
    return tiles;
}

Point gapIn(const Clip& puzzle) {
    // The nine cells lie evenly about the middle, so the eight tiles lean away from the gap by just that much.
    Point gap;
    for (const Clip* tile : tilesOnShow(puzzle)) gap = gap - tile->position();
    return puzzle.localToStage(gap);
}

/// Where a tile must lie for its part of the painting to line up with the frame.
Point placeOf(const Clip& tile) {
    const Point painting = picturesIn(tile, "computing/slide-pictures").at(0)->localToStage();
    return tile.parent()->localToStage() + tile.localToStage() - painting;
}

void play(Child& child) {
    child.waitForStart();
    const Clip& puzzle = child.scene().child("puzzle");
    while (tilesOnShow(puzzle).size() < 9) {
        const Point gap = gapIn(puzzle);
        std::vector<Clip*> beside = tilesOnShow(puzzle);
        std::erase_if(beside, [&](const Clip* tile) { return distance(tile->localToStage(), gap) > tileSize + 1; });
        const auto belongsInGap = [&](const Clip& tile) { return distance(placeOf(tile), gap) < 1; };
        if (child.wantsToWin() && std::ranges::none_of(beside, [&](Clip* tile) { return belongsInGap(*tile); })) return;
        child.drag(child.choose(beside, belongsInGap), gap);
        child.wait(4);
    }
}

const Player player{"SlidePicture", play};

} // namespace
} // namespace players
