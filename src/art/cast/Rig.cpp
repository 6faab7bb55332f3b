/*
 * Works out, for one bone at a time, which picture it shows and where that picture goes. The pose
 * is built from the inside out: the joint, then the head about the neck, then the stretch, and
 * last the lean, shift and lift of the whole figure. Bones stay in the rig's unscaled units until
 * the stretch applies its scale, so these steps cannot change places freely.
 */
#include "art/cast/Rig.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace art::cast {

using platform::Pose;

namespace {

// Looked up by the number of the enumerator, so both lists must keep the order of their enums.
constexpr std::array eyesNames{"open", "closed", "happy", "dizzy", "wide", "sad"};
constexpr std::array mouthNames{"smile", "open", "wide", "oh", "sad", "chew"};
constexpr double degree = std::numbers::pi / 180;
constexpr double posedHeight = 200;

template <class T>
T pick(const Pair<T>& pair, Side side) {
    return side == Side::Left ? pair.left : pair.right;
}

double jointAngle(const Bone& bone, const Posture& posture) {
    switch (bone.joint) {
    case Joint::Arm: return pick(posture.arms, bone.side);
    case Joint::Leg: return pick(posture.legs, bone.side);
    case Joint::Tail: return posture.tail;
    case Joint::Ear: return posture.ears;
    default: return 0;
    }
}

Pose carried(Pose pose, Point origin, double rotation) {
    const Point to = platform::at(origin).turned(rotation).matrix().map(pose.position());
    return pose.moved(to.x - pose.x, to.y - pose.y).turned(rotation);
}

// A part cannot be skewed, so a turned one takes the stretch along its own axes.
Pose stretched(Pose pose, double across, double up) {
    // At 90 degrees the part's own width runs up the figure, so it takes `up` and its height takes
    // `across`.
    const double c = std::cos(pose.rotation * degree), s = std::sin(pose.rotation * degree);
    pose.x *= across;
    pose.y *= up;
    return pose.stretched(std::hypot(across * c, up * s), std::hypot(across * s, up * c));
}

Pose jointed(const Bone& bone, const Posture& posture) {
    const double angle = jointAngle(bone, posture);
    const double flip = bone.mirrored ? -1 : 1;
    // The slide is added before the flip, so a mirrored bone slides the opposite way too.
    const Point at = bone.at + bone.slide * angle;
    return {
        .x = flip * at.x, .y = at.y, .scaleX = flip * bone.width, .rotation = flip * (bone.angle + bone.turn * angle)};
}

/// The length on this figure of one unit of a posture.
double unit(const Rig& rig) {
    return rig.anchors.height / posedHeight;
}

} // namespace

std::string pictureOf(const Rig& rig, const Bone& bone, const Posture& posture) {
    if (bone.hand && bone.hand != pick(posture.hands, bone.side)) return {};
    std::string picture = rig.sheet + "#" + bone.part;
    if (bone.joint == Joint::Eyes) return picture + "-" + eyesNames.at(static_cast<size_t>(posture.eyes));
    if (bone.joint == Joint::Mouth) return picture + "-" + mouthNames.at(static_cast<size_t>(posture.mouth));
    return picture;
}

Pose poseOf(const Rig& rig, const View& view, const Bone& bone, const Posture& posture) {
    Pose pose = jointed(bone, posture);
    if (bone.onHead) {
        // Divided by the scale because the stretch below multiplies by it again.
        const double sink = posture.bow * rig.nod * unit(rig) / rig.scale;
        pose = carried(pose, {view.neck.x, view.neck.y + sink}, posture.tilt * rig.nod);
    }
    // A stretch of 0.1 gives 1.1 times the height and 0.93 times the width.
    pose = stretched(pose, rig.scale * (1 - posture.stretch * .7), rig.scale * (1 + posture.stretch));
    return carried(pose, {posture.shift * unit(rig), -posture.lift * unit(rig)}, posture.lean);
}

Pose shadowOf(const Rig& rig, const View& view, const Posture& posture) {
    // Shrinks as the figure rises, down to half size at a lift of 80 and no further.
    const double size = view.shadow * rig.scale * std::max(.5, 1 - posture.lift / 160);
    return platform::at(posture.shift * unit(rig), 1).scaled(size);
}

} // namespace art::cast
