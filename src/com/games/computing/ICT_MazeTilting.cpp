/*
 * Turns the device's tilt into the ball's speed and moves the ball through walls' tests to the
 * hole or off the board. In each frame `roll` accelerates, takes four sub-steps that stop at
 * walls, and then looks for the hole and the edge. `dropIn` starts a timer that ends in a win,
 * while `startFalling` hands over to `fall`, which shrinks the ball and calls `crash`.
 */
#include "com/games/computing/ICT_MazeTilting.h"

#include "com/games/Draws.h"
#include "com/games/computing/RollingSpeed.h"

namespace com::games {
namespace {

constexpr int subSteps = 4;
// A quarter of the top speed is just `longestStep`, the distance that the walls' thickness has to
// cover.
constexpr double topSpeed = subSteps * ICT_MazeTilting::longestStep;
constexpr double friction = 0.7;
/// A gentler knock against a wall makes no sound.
constexpr double audibleKnock = 6;
constexpr int finaleFrames = 24;

/// Five times the acceleration in g, in steps of 0.005.
double pushOf(double acceleration) {
    // 0.1 g gives 100 / 200 = 0.5; readings under 0.0005 in size give 0.
    return std::floor(acceleration * 1000 + 0.5) / 200;
}

double side(double value, double least, double most) {
    return value < least ? -1 : value > most ? 1 : 0;
}

} // namespace

void ICT_MazeTilting::setUp() {
    gotoAndStop(draw::ceiling(mazeCount));
    ball().gotoAndStop(1);
    if (level() != HARD) return;
    // The outer pieces, each numbered 0, are moved out of play, and `pieces` skips that number at
    // this level.
    for (const char* piece : {"mazeBorder", "top0", "bottom0", "left0", "right0"}) child(piece).moveBy(0, 2000);
}

void ICT_MazeTilting::playFrame() {
    if (state_ == State::Rolling) roll();
    if (state_ == State::Falling) fall();
    if (timer_.tick()) finish(true);
}

void ICT_MazeTilting::roll() {
    accelerate();
    const Point before = speed_;
    for (int i = 0; i < subSteps; ++i) subStep();
    // Only walls change the speed during the sub-steps, so the difference is the force of the
    // knock: a stop from 8 is heard, one from 5 is not.
    if (distance(before, speed_) > audibleKnock) playSound("MazeKnock");

    if (child("hole").shapeContains(ball().localToStage()))
        dropIn();
    else if (level() == HARD && pastTheEdge() != Point{})
        startFalling();
}

void ICT_MazeTilting::accelerate() {
    // A positive x reading pushes the ball left, a positive y reading down.
    speed_ = {slowed(speed_.x - pushOf(movement().getAccel("x")), topSpeed, friction),
              slowed(speed_.y + pushOf(movement().getAccel("y")), topSpeed, friction)};
}

void ICT_MazeTilting::subStep() {
    const Point next = ball().position() + speed_ * (1.0 / subSteps);
    // Met cornerwise, a wall slips between the ball's four edges, and backing out would carry the ball through it.
    if (isWall(next)) {
        speed_ = {};
        return;
    }
    ball().setPosition(next);
    checkForCollisions();
}

std::vector<Clip*> ICT_MazeTilting::pieces(std::string_view family) const {
    return series(family, level() == HARD ? 1 : 0);
}

bool ICT_MazeTilting::isWall(Point point) const {
    for (const char* family : {"top", "bottom", "left", "right"})
        for (const Clip* piece : pieces(family))
            if (piece->shapeContains(localToStage(point))) return true;
    return false;
}

void ICT_MazeTilting::checkForCollisions() {
    if (pushOut("top", {0, -1})) speed_.y = 0;
    if (pushOut("bottom", {0, 1})) speed_.y = 0;
    if (pushOut("left", {-1, 0})) speed_.x = 0;
    if (pushOut("right", {1, 0})) speed_.x = 0;
}

/// Backs the ball out of a family's pieces, which meet its edge in this direction. True if it touched any.
bool ICT_MazeTilting::pushOut(std::string_view family, Point edge) {
    Clip& rolling = ball();
    const Point reach{edge.x * rolling.width() / 2, edge.y * rolling.height() / 2};
    bool touched = false;
    for (const Clip* piece : pieces(family))
        while (piece->shapeContains(localToStage(rolling.position() + reach))) {
            rolling.moveBy(-edge.x, -edge.y);
            touched = true;
        }
    return touched;
}

/// -1, 0 or 1 on each axis.
Point ICT_MazeTilting::pastTheEdge() const {
    return {side(ball().x(), board.x, board.right()), side(ball().y(), board.y, board.bottom())};
}

void ICT_MazeTilting::startFalling() {
    state_ = State::Falling;
    stopReading();
    child("splash").setPosition(ball().position());
    child("splash").gotoAndPlay("splash");
}

void ICT_MazeTilting::fall() {
    // The side it left by is also the direction of the fall, 2 units a frame.
    ball().setPosition(ball().position() + pastTheEdge() * 2);
    // Each frame takes 10 off the width: 50 becomes 40, 30, 20 and then 10, where the ball
    // vanishes.
    ball().scaleBy((ball().width() - 10) / ball().width());
    if (ball().width() >= 11) return;
    ball().hide();
    crash();
}

void ICT_MazeTilting::dropIn() {
    state_ = State::Holed;
    stopReading();
    praise();
    ball().setPosition(child("hole").position());
    ball().gotoAndPlay("sink");
    timer_.start(finaleFrames);
}

} // namespace com::games
