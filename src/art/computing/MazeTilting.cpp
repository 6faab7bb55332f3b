// Maze tilting: a raft on a lily pond, seen from above, with a ball that wants to go home.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/computing/MotionHint.h"
#include "art/things/Effects.h"
#include "com/games/computing/ICT_MazeTilting.h"

namespace art {
namespace {

using Rules = com::games::ICT_MazeTilting;

constexpr Rect board = Rules::board;
constexpr double ballSize = 56;
constexpr double thickness = 30;
// Head on, the ball's edge must meet a wall before its middle does, and never reach through to the other side.
static_assert(Rules::longestStep < ballSize / 2 && ballSize / 2 < thickness);

/// The inside of a maze: the ball starts at "o", "*" is the hole, and the hint is painted on the floor at "?".
using Plan = std::array<std::string_view, 5>;

// clang-format off
constexpr std::array<Plan, Rules::mazeCount> plans{{
    {"o  |   ",
     "-+ + + ",
     "     | ",
     " +-+-+ ",
     "  ?|  *"},

    {"     |?",
     " +-+ + ",
     "o|*|   ",
     " + +-+ ",
     " |     "},

    {"?|    o",
     " + +-+-",
     "     | ",
     "-+-+ + ",
     "*      "},
}};
// clang-format on

/// Half of a cell, which is what one character of a plan stands for.
constexpr Point pitch{(board.width - thickness) / 8, (board.height - thickness) / 6};

Art part(const std::string& name) {
    return "computing/raft#" + name;
}

std::vector<Point> spotsOf(const Plan& plan, char mark) {
    std::vector<Point> spots;
    for (int row = 0; row < std::ssize(plan); ++row)
        for (int column = 0; column < std::ssize(plan[row]); ++column)
            if (plan[row][column] == mark)
                spots.push_back(board.centre() + Point{(column - 3) * pitch.x, (row - 2) * pitch.y});
    return spots;
}

std::vector<Rect> wallsOf(const Plan& plan) {
    std::vector<Rect> walls;
    for (Point spot : spotsOf(plan, '-')) walls.push_back(Rect::around(spot, 2 * pitch.x + thickness, thickness));
    for (Point spot : spotsOf(plan, '|')) walls.push_back(Rect::around(spot, thickness, 2 * pitch.y + thickness));
    return walls;
}

/// Painted a coat at a time, so that rails which meet have one outline.
Symbol rails(const std::vector<Rect>& walls, Colour paint) {
    Symbol rails;
    for (const Rect& wall : walls) rails.place(box(wall, colour::ink, 12));
    for (const Rect& wall : walls) rails.place(box(wall.grown(-3.5), colour::darker(paint), 8));
    for (const Rect& wall : walls)
        rails.place(box({wall.x + 3.5, wall.y + 3.5, wall.width - 7, wall.height - 12}, paint, 6));
    return rails;
}

Symbol ball() {
    const Symbol face = Symbol().place(part("face"), during(1, 30)).place(part("face-happy"), during(31, 32));
    const Symbol happy = Symbol().place(part("ball")).place(part("face-happy"));
    return Symbol()
        .label(2, "sink")
        .place(hitArea(ballSize, ballSize))
        .place(part("ball"), on(1))
        .place(face, on(1))
        .place(happy, during(2, 7), grow(2, 7, 0.1, Ease::In), turn(2, 7, 300))
        .place(cast::monster(Act::Cheer, {.kin = Kin::Little}, {.shadow = false}), at(0, 22).scaled(0.75), from(8),
               popIn(8))
        .place(effects::confetti(200), from(8))
        .place(effects::sparkles(100), from(8))
        .sound(2, "MazeHole")
        .stopAt(28);
}

void placeMaze(Symbol& scene, int index) {
    const Plan& plan = plans[index];
    const Option frame = on(index + 1);
    const Point hole = spotsOf(plan, '*').front();
    Symbol solid;
    for (const Rect& wall : wallsOf(plan)) solid.place(hitArea(wall));
    // Every wall has four faces, ends included, so each family holds them all.
    for (const char* family : {"top", "bottom", "left", "right"}) scene.child(numbered(family, 1), solid, frame);
    scene.child("walls", rails(wallsOf(plan), std::array{colour::red, colour::orange, colour::pink}[index]), frame)
        .child("hint", motionHint(Gesture::Tip), at(spotsOf(plan, '?').front()).scaled(0.8), frame)
        .place(looping(24, part("hole-ring"), breathe(24, 0.04)), at(hole), frame)
        .child("hole", part("hole"), at(hole), frame)
        .place(swaying(part("flag"), 5), at(hole).moved(-44, 8), frame)
        .child("rollingObj", ball(), at(spotsOf(plan, 'o').front()), frame);
}

Symbol scene() {
    const Rect top{board.x, board.y, board.width, thickness}, left{board.x, board.y, thickness, board.height};
    const Rect bottom{board.x, board.bottom() - thickness, board.width, thickness};
    const Rect right{board.right() - thickness, board.y, thickness, board.height};
    const Symbol splash = Symbol()
                              .stopAt(1)
                              .label(2, "splash")
                              .place(effects::splash(colour::white), from(2))
                              .sound(2, "splash")
                              .stopAt(10);
    return Symbol::of<Rules>()
        .place(part("pond"))
        .place(drifting(swaying(part("fish"), 7, 8), 70, 160), at(400, 576))
        .place(part("deck"))
        .child("mazeBorder", rails({top, bottom, left, right}, colour::tan))
        .child("top0", hitArea(top))
        .child("bottom0", hitArea(bottom))
        .child("left0", hitArea(left))
        .child("right0", hitArea(right))
        .repeat(Rules::mazeCount, placeMaze)
        .child("splash", splash);
}

Symbol icon() {
    return Symbol()
        .place(part("deck"), at(-200, -150).scaled(0.5))
        .place(rails({{-100, -12, 124, 24}, {0, -44, 24, 56}, {-44, 48, 24, 60}}, colour::red))
        .place(part("hole-ring"), at(40, 44).scaled(0.6))
        .place(part("hole"), at(40, 44).scaled(0.6))
        .place(part("ball"), at(-40, -44))
        .place(part("face"), at(-40, -44));
}

const ActivityEntry entry{"MazeTilting", scene, icon};

} // namespace
} // namespace art
