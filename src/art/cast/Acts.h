// What the cast can do, and the faces that they can pull.
#pragma once

namespace art::cast {

/// Every act is a seamless loop; its length in frames is given beside it. Figures face us unless it says otherwise.
enum class Act {
    Idle,      ///< 48: breathes and blinks
    Walk,      ///< 8: on the spot, seen from the side, facing right
    Run,       ///< 6: likewise
    Hop,       ///< 8: off the ground from frame 3 to frame 6
    Cheer,     ///< 10: jumps for joy
    Dance,     ///< 12
    Throw,     ///< 12: to the right, letting go on `throwFrame`
    Eat,       ///< 16: opens wide, bites on `biteFrame`, chews and beams
    Hungry,    ///< 16: waits with an open mouth
    Talk,      ///< 12
    Wave,      ///< 12
    ArmsUp,    ///< 36: carries something on flat hands, which stay at `Anchors::overhead`
    Hold,      ///< 36: holds something in front, at `Anchors::hands`
    Sleep,     ///< 36
    Sad,       ///< 24
    Surprised, ///< 12
    Dizzy,     ///< 12
    Fly,       ///< 6: the bird flies; anyone else flaps and kicks as if picked up
    Rummage,   ///< 8: head down, digging with both hands
    Drum,      ///< 6: one hand strikes on frame 1, the other on frame 4
    Still,     ///< 1: for icons, and for figures that must be compared
};

constexpr int throwFrame = 6;
constexpr int biteFrame = 5;

enum class Eyes { Open, Closed, Happy, Dizzy, Wide, Sad };
enum class Mouth { Smile, Open, Wide, Oh, Sad, Chew };

} // namespace art::cast
