/*
 * Searches the board for routes from the helicopter to the bath that use as many moves as there
 * are visible input slots, then presses the buttons of the first one found. To lose, it changes a
 * single press of that route.
 */
#include "players/Child.h"
#include "players/computing/DogDropBoard.h"

#include <algorithm>

namespace players {
namespace {

using Way = std::vector<std::string>;

struct Board {
    Rect area;
    Point bath;
    std::vector<Point> clouds;
};

// Points of the stage closer than this count as being in one cell, so pictures need not line up
// exactly.
constexpr double sameCell = 30;

// Goes depth first, trying the four arrows in turn, and drops a branch as soon as it leaves the
// board or meets a cloud.
void search(const Board& board, Point from, int moves, const Way& soFar, std::vector<Way>& found) {
    const auto here = [&](Point point) { return distance(point, from) < sameCell; };
    if (!board.area.contains(from) || std::ranges::any_of(board.clouds, here)) return;
    // The bath counts only when the moves have run out, so a route may pass over it earlier and
    // come back.
    if (moves == 0) {
        if (here(board.bath)) found.push_back(soFar);
        return;
    }
    // The board is taken as 7 cells across and 5 down.
    const double across = board.area.width / 7, down = board.area.height / 5;
    const std::pair<const char*, Point> arrows[]{{"upButton", {0, -down}},
                                                 {"downButton", {0, down}},
                                                 {"leftButton", {-across, 0}},
                                                 {"rightButton", {across, 0}}};
    for (const auto& [button, step] : arrows) {
        // Each arrow extends its own copy, so that the next one starts again from soFar.
        Way way = soFar;
        way.push_back(button);
        search(board, from + step, moves - 1, way, found);
    }
}

void play(Child& child) {
    child.waitForStart();
    const Clip& scene = child.scene();
    const auto slots = std::ranges::count_if(scene.series("input"), [](const Clip* slot) { return seen(*slot); });
    Way way = waysToTheBath(scene, static_cast<int>(slots)).at(0);
    if (!child.wantsToWin()) {
        std::string& slip = way[child.whim(static_cast<int>(slots))];
        // Where a route ends depends on the sum of its steps, so changing just one must miss the
        // bath. Left becomes right, and up, down or right becomes left.
        slip = slip == "leftButton" ? "rightButton" : "leftButton";
    }
    for (const std::string& button : way) child.tap(scene.child(button));
}

const Player player{"DogDrop", play};

} // namespace

std::vector<Way> waysToTheBath(const Clip& scene, int moves) {
    const auto pictures = [&](const std::string& part) { return picturesIn(scene, "computing/sunset-flight#" + part); };
    Board board{pictures("cells").at(0)->stageBounds(), pictures("bath").at(0)->localToStage(), {}};
    for (const Picture* cloud : pictures("rain-cloud")) board.clouds.push_back(cloud->localToStage());
    std::vector<Way> found;
    search(board, pictures("helicopter").at(0)->localToStage(), moves, {}, found);
    return found;
}

} // namespace players
