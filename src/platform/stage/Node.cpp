/*
 * Composes each pose with those of its ancestors to find where a node stands, and answers box and
 * hit questions through boundsUnder and covers. Stage matrices are worked out by walking up the
 * parents on each call, with nothing cached. Shape tests map the point back, so a flattened node
 * is never hit.
 */
#include "platform/stage/Node.h"

#include "platform/stage/Drawing.h"
#include "platform/stage/Runtime.h"

#include <cmath>

namespace platform {

Node::Node() = default;
Node::~Node() = default;

bool Node::onStage() const {
    return isWithin(stage());
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(*this);
}

void Node::raise() {
    if (parent_) parent_->addChild(shared_from_this());
}

double Node::rotation() const {
    // The remainder runs from -180 to 180, whose ends are the same angle: 540 gives -180, reported
    // as 180.
    const double degrees = std::remainder(pose_.rotation, 360.0);
    return degrees == -180 ? 180 : degrees;
}

Pose& Node::steer() {
    steered_ = true;
    return pose_;
}

void Node::setPosition(Point position) {
    setX(position.x);
    setY(position.y);
}

void Node::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setWidth(double wanted) {
    // Scaling by ratio keeps a mirrored node mirrored: width 50 at scale -2, wanted 100, gives -4.
    // A node squashed to nothing has no ratio, so its own width serves.
    if (width() > 0)
        setScaleX(scaleX() * wanted / width());
    else if (const double own = localBounds().width; own > 0)
        setScaleX(wanted / own);
}

void Node::setHeight(double wanted) {
    if (height() > 0)
        setScaleY(scaleY() * wanted / height());
    else if (const double own = localBounds().height; own > 0)
        setScaleY(wanted / own);
}

Rect Node::boundsIn(const Node& space) const {
    const auto toSpace = space.stageMatrix().inverse();
    return toSpace ? boundsUnder(*toSpace * stageMatrix()) : Rect{};
}

Matrix Node::stageMatrix() const {
    return parent_ ? parent_->stageMatrix() * pose_.matrix() : pose_.matrix();
}

// A matrix without an inverse leaves the point unchanged.
Point Node::stageToLocal(Point point) const {
    return stageMatrix().inverse().value_or(Matrix{}).map(point);
}

bool Node::shapeContains(Point onStage) const {
    const auto toLocal = stageMatrix().inverse();
    return toLocal && covers(toLocal->map(onStage));
}

bool Node::coversInParent(Point point) const {
    const auto toLocal = pose_.matrix().inverse();
    return toLocal && covers(toLocal->map(point));
}

// A node without a drawing must override this and covers, as Clip does.
Rect Node::boundsUnder(const Matrix& matrix) const {
    return matrix.map(drawing()->bounds());
}

bool Node::covers(Point local) const {
    return drawing()->contains(local);
}

} // namespace platform
