#pragma once

#include "art/cast/Cast.h"

/// The dog and the cat holding things up and throwing them to be eaten, as they do in Read and feed, Blending and the
/// alliteration robot.
namespace art::feeding {

constexpr double tileScale = 1.25;
/// From the start of a throw to the thing's arrival.
constexpr int throwFrames = 10;

/// The card behind a word picture.
Art pictureCard();
/// A blank tile, for a word written 10 below its origin.
Art wordTile();
/// Where they are when the animal holds them over its head.
Pose cardHeldBy(Who who);
Pose tileHeldBy(Who who);

/// The animal crouches and throws, to the right when `direction` is 1 and to the left when it is -1.
void addThrow(Symbol& symbol, Who who, int first, double direction);
/// The move of what it throws, which ends displaced by `by` and at `scale` times its size.
Move thrown(int first, Point by, double scale);

struct Feeder {
    Who who;
    /// What it rummages in, standing on its origin.
    Art store;
    /// The eater's mouth, measured from the animal's feet.
    Point mouth;
};

/// At rest on frame 1; "rummage"; "object1", with the picture `item0`; and "throw1_0", which keeps that same `item0`.
/// With `tiles`, also "tile1" and "tile_throw1_0", which keep a `tile0`, and "default".
Symbol creature(Symbol base, const Feeder& feeder, bool tiles = false);

/// The monster's segment `label`: open-mouthed on its first frame, then chewing and delighted. Returns its last frame.
int addMeal(Symbol& monster, std::string_view label, int first, int framesToBite = 1);

} // namespace art::feeding
