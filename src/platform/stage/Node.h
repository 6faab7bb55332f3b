#pragma once

#include "platform/base/Signal.h"
#include "platform/stage/Colour.h"
#include "platform/stage/Geometry.h"

#include <string>

namespace platform {

class Clip;
class Drawing;

/// Anything in the display tree: a clip, a picture or a text field. Its parent owns it.
/// Once code has set its position, scale, rotation or alpha, its parent's timeline no longer moves it.
class Node : public Listener, public std::enable_shared_from_this<Node> {
public:
    virtual ~Node();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Clip* parent() const { return parent_; }
    bool onStage() const;
    /// Whether this is `ancestor` or lies somewhere under it.
    bool isWithin(const Node& ancestor) const;
    void removeFromParent();
    /// Brings it in front of all its siblings.
    void raise();

    const Pose& pose() const { return pose_; }
    double x() const { return pose_.x; }
    double y() const { return pose_.y; }
    Point position() const { return pose_.position(); }
    double scaleX() const { return pose_.scaleX; }
    double scaleY() const { return pose_.scaleY; }
    /// Degrees clockwise, above -180 and up to 180.
    double rotation() const;
    double alpha() const { return pose_.alpha; }

    void setPose(const Pose& pose) { steer() = pose; }
    void setX(double x) { steer().x = x; }
    void setY(double y) { steer().y = y; }
    void setPosition(Point position);
    void moveBy(double dx, double dy) { setPosition(position() + Point{dx, dy}); }
    void setScaleX(double scale) { steer().scaleX = scale; }
    void setScaleY(double scale) { steer().scaleY = scale; }
    void setScale(double scale);
    void scaleBy(double factor) { setPose(pose_.scaled(factor)); }
    void setRotation(double degrees) { steer().rotation = degrees; }
    void setAlpha(double alpha) { steer().alpha = alpha; }

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    const ColourTransform& colourTransform() const { return colourTransform_; }
    void setColourTransform(const ColourTransform& transform) { colourTransform_ = transform; }
    void setTint(Colour colour, double strength) { setColourTransform(ColourTransform::tint(colour, strength)); }
    void clearTint() { setColourTransform({}); }

    /// Decoration lets the pointer through to whatever lies under it, as do all its children.
    bool takesInput() const { return takesInput_; }
    void setTakesInput(bool takes) { takesInput_ = takes; }

    /// Whether it is drawn as one picture when it is turned, rather than part by part: a figure that tumbles is then
    /// turned once a frame instead of once for each of its limbs. Its parts lose nothing but a little sharpness. While
    /// it is faded it is drawn part by part, so that each part still shows what lies under it.
    bool drawnWhole() const { return drawnWhole_; }
    void setDrawnWhole(bool whole) { drawnWhole_ = whole; }
    /// Whether it and all in it turn freely, hardly ever coming back to an angle: it is then drawn straight at each
    /// angle, rather than kept at angles that will not be seen again.
    bool tumbles() const { return tumbles_; }
    void setTumbles(bool tumbles) { tumbles_ = tumbles; }
    /// The least turn, in degrees, that leaves it looking the same about its origin (72 for a five-pointed star), or
    /// 0. It is then drawn at the least of the angles that look alike, so that one that turns on and on comes back to
    /// the pictures kept of it, even inside one that tumbles. A clip's holds for all in it, which must look the same
    /// turned as a whole.
    double alikeEvery() const { return alikeEvery_; }

    /// The box in the parent's space. Boxes include hidden children.
    Rect bounds() const { return boundsUnder(pose_.matrix()); }
    Rect localBounds() const { return boundsUnder({}); }
    Rect stageBounds() const { return boundsUnder(stageMatrix()); }
    Rect boundsIn(const Node& space) const;
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    void setWidth(double width);
    void setHeight(double height);

    Matrix stageMatrix() const;
    Point localToStage(Point point = {}) const { return stageMatrix().map(point); }
    Point stageToLocal(Point point) const;

    /// Whether the two boxes overlap on the stage.
    bool overlaps(const Node& other) const { return stageBounds().overlaps(other.stageBounds()); }
    bool boxContains(Point onStage) const { return stageBounds().contains(onStage); }
    /// Whether the drawn shape covers the point, hidden or not.
    bool shapeContains(Point onStage) const;

    /// What a picture or a text field shows; nothing for a clip.
    virtual const Drawing* drawing() const { return nullptr; }
    virtual Clip* asClip() { return nullptr; }
    virtual const Clip* asClip() const { return nullptr; }

protected:
    Node();

    virtual Rect boundsUnder(const Matrix& matrix) const;
    virtual bool covers(Point local) const;

private:
    friend class Clip;
    friend class Timeline;

    Pose& steer();
    bool coversInParent(Point point) const;

    std::string name_;
    Clip* parent_ = nullptr;
    Pose pose_;
    ColourTransform colourTransform_;
    bool visible_ = true;
    bool takesInput_ = true;
    bool drawnWhole_ = false;
    bool tumbles_ = false;
    double alikeEvery_ = 0;
    bool steered_ = false;
    /// Orders it among the children that the timeline adds later.
    int depth_ = 0;
};

} // namespace platform
