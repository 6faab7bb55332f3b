// The one mechanism that poses every figure: a list of parts, each fixed to the body or the head and worked by a joint.
#pragma once

#include "art/cast/Looks.h"
#include "art/cast/Poses.h"

#include <optional>
#include <string>
#include <vector>

namespace art::cast {

/// What in a posture turns a part, or chooses its drawing.
enum class Joint { Fixed, Arm, Leg, Tail, Ear, Eyes, Mouth };
enum class Side { Left, Right };

struct Bone {
    std::string part; ///< in the figure's sheet; eyes and mouths add the name of the expression
    Point at{};       ///< from the feet, or from the neck if `onHead`
    std::optional<Colour> colour{};
    Joint joint = Joint::Fixed;
    bool onHead = false;
    double angle = 0;           ///< at rest, clockwise
    double turn = -1;           ///< degrees clockwise for each degree of the joint
    Point slide{};              ///< units moved for each degree of the joint
    double width = 1;           ///< below 1 for a face seen from the side
    std::optional<Hand> hand{}; ///< shown only with this hand
    Side side = Side::Right;    ///< which limb of a pair works it
    bool mirrored = false;      ///< about the figure's middle, with all of the above
};

/// A figure seen one way, its bones listed from back to front.
struct View {
    Point neck{};
    std::vector<Bone> bones;
    double shadow = 1; ///< the scale of the shadow
};

struct Rig {
    std::string sheet;
    Build build = Build::Upright;
    double scale = 1;
    double nod = 1; ///< how much of a posture's bow and tilt the head takes
    Anchors anchors;
    View front;
    View side;
};

/// The picture that a bone shows in a posture; empty if it shows none.
std::string pictureOf(const Rig& rig, const Bone& bone, const Posture& posture);
platform::Pose poseOf(const Rig& rig, const View& view, const Bone& bone, const Posture& posture);
platform::Pose shadowOf(const Rig& rig, const View& view, const Posture& posture);

/// The name of a hat on the townsfolk's sheet.
std::string hatPart(Hat hat);

Rig dogRig();
Rig catRig();
Rig monsterRig(const MonsterLook& look);
Rig townRig(const TownLook& look);
Rig birdRig(Colour colour);
Rig wormRig(Colour colour);

} // namespace art::cast
