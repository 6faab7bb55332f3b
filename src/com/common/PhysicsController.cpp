/*
 * Steps each axis on its own, pulling its speed by one unit a frame towards the resting place.
 */
#include "com/common/PhysicsController.h"

#include "com/tools/Tools.h"

#include <algorithm>

namespace com::common {
namespace {

using tools::Tools;

constexpr int topSpeed = 20;

} // namespace

PhysicsController::Spring::Spring(double position)
    : rest(static_cast<int>(position)), speed(Tools::randBetween(5, 10)) {
    if (Tools::rand(2) == 0) speed = -speed;
}

// From rest at 100 with speed 5 the clip passes 105, 109, 112, 114 and 115, then returns to 100 at
// speed -5, so nothing damps the swing.
double PhysicsController::Spring::step(double position) {
    position += speed;
    if (position > rest) --speed;
    if (position < rest) ++speed;
    speed = std::clamp(speed, -topSpeed, topSpeed);
    return position;
}

PhysicsController::PhysicsController(Node& clip) : clip_(&clip), across_(clip.x()), down_(clip.y()) {}

void PhysicsController::update() {
    clip_->setPosition({across_.step(clip_->x()), down_.step(clip_->y())});
}

} // namespace com::common
