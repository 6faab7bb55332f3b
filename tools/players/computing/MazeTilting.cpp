/*
 * Plans a route for the ball over a grid laid out from the hole, then steers along it by tipping
 * the flat device each frame. Each tip corrects the ball's present speed towards the one wanted.
 * To lose, the child tips steadily towards the top left and plans nothing.
 */
#include "players/computing/Hands.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace players {
namespace {

constexpr double stride = 12;
constexpr double clearance = 48;
constexpr double pace = 13;
constexpr double steepest = 20;

/// The shortest way from the ball to the hole that keeps clear of the walls on show and of the raft's edge.
std::vector<Point> findWay(const Clip& scene) {
    const Rect floor = picturesIn(scene, "computing/raft#deck").at(0)->stageBounds().grown(-80);
    std::vector<Rect> walls;
    // Growing the walls lets the search treat the ball as a point and still keep its middle clear
    // of them.
    for (const auto& wall : scene.child("walls").children()) walls.push_back(wall->stageBounds().grown(clearance));
    const Point ball = scene.child("rollingObj").position();

    using Cell = std::pair<int, int>;
    const auto placeOf = [&](Cell cell) {
        return scene.child("hole").position() + Point{cell.first * stride, cell.second * stride};
    };
    // The search spreads out from the hole, so each cell's link points to the next one on the way
    // there, and the route can be read from the ball without reversing it.
    std::map<Cell, Cell> towardsHole{{{}, {}}};
    std::deque<Cell> open{{}};
    for (; !open.empty() && distance(placeOf(open.front()), ball) > stride; open.pop_front())
        for (const auto& [dx, dy] : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const Cell next{open.front().first + dx, open.front().second + dy};
            const Point place = placeOf(next);
            if (!floor.contains(place) || std::ranges::any_of(walls, [&](Rect wall) { return wall.contains(place); }))
                continue;
            // A cell keeps the first link it gets, which is the shortest, and is queued only once,
            // so the search must end.
            if (towardsHole.emplace(next, open.front()).second) open.push_back(next);
        }
    if (open.empty()) throw Error("No way leads to the hole");

    std::vector<Point> way;
    for (Cell cell = open.front(); cell != Cell{}; cell = towardsHole[cell]) way.push_back(placeOf(towardsHole[cell]));
    return way;
}

/// A slight tip moves nothing, so any tip at all starts from there.
double tipFor(double speedWanted) {
    // A wanted change of 2 gives 16 degrees. From 3 upwards the limit of 20 holds.
    return std::copysign(std::min(steepest, 8 + 4 * std::abs(speedWanted)), speedWanted);
}

void play(Child& child) {
    Hands hands(child, 1);
    hands.layFlat();
    while (!child.wantsToWin()) hands.tip({-steepest, -steepest});

    const Clip& ball = child.scene().child("rollingObj");
    const std::vector<Point> way = findWay(child.scene());
    auto aim = way.begin();
    for (Point before = ball.position();;) {
        const Point now = ball.position();
        while (aim + 1 != way.end() && distance(*aim, now) < 75) ++aim;
        // The wanted speed less the present one, in units a frame. With the aim 130 to the right,
        // the first part is cut to 13, and a ball already moving right at 10 needs 3 more. Within
        // 13 of the aim, the wanted speed falls to the distance left.
        const Point change = (*aim - now) * (pace / std::max(pace, distance(*aim, now))) - (now - before);
        before = now;
        hands.tip({tipFor(change.x), tipFor(change.y)});
    }
}

const Player player{"MazeTilting", play, Loses::EitherWay};

} // namespace
} // namespace players
