// Who is in the cast, how big they are, and how one differs from another of the same kind.
#pragma once

#include "art/Palette.h"
#include "platform/stage/Geometry.h"

namespace art::cast {

using platform::Colour;
using platform::Point;

enum class Who { Dog, Cat, Monster, MrsMonster, LittleMonster, Townsman, Bird, Worm };

/// Points on a figure at rest, measured from the spot that it stands on.
struct Anchors {
    Point eyes{};
    Point mouth{};
    Point hands{};    ///< where a thing sits in `Act::Hold`
    Point overhead{}; ///< the top of the hands in `Act::ArmsUp`
    Point top{};      ///< the top of the head, under any ears, horns or hat
    double height = 0;
};

enum class Kin { Mr, Mrs, Little };

struct MonsterLook {
    Colour colour = colour::purple;
    Kin kin = Kin::Mr;
};

constexpr Colour wormPink = 0xFFB3C9;

enum class Shirt { Plain, Stripes, Spots, Dress };
enum class Hair { Short, Curly, Spiky, Bob, Bunches, Bun, Bald };
enum class Hat { None, Cap, Bobble, Top, Hard, Sun, Party };
enum class Face { Plain, Glasses, Moustache, Beard, Freckles };

namespace skins {
constexpr Colour fair = 0xFFDDC2, tan = 0xF0BC8C, brown = 0xCE9263, dark = 0xA06A45;
}
namespace hairs {
constexpr Colour black = 0x4A3B5C, brown = 0x8F5A33, ginger = 0xF07F35, fair = 0xFFD966, grey = 0xE3E6F0;
}

struct TownLook {
    Colour colour = colour::red; ///< of the shirt
    Shirt shirt = Shirt::Plain;
    Colour skin = skins::tan;
    Hair hair = Hair::Short;
    Colour hairColour = hairs::brown;
    Face face = Face::Plain;
    Hat hat = Hat::None;
    Colour hatColour = colour::blue;
};

/// One of twelve ready-made townsfolk, no two alike; any number will do. The first six wear no hat.
TownLook townLook(int number);

} // namespace art::cast
