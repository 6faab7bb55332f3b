#pragma once

#include "art/cast/Cast.h"

/// The seesaw on wheels of the two tidying activities. It runs along a shelf with a passenger on its low end, and a
/// jumper stamps on the other end to toss the passenger into a box below. Everything here is in stage coordinates.
namespace art::numeracy {

/// The top of the boxes' fronts, behind which the passenger drops.
constexpr double boxRim = 374;
constexpr int launchFrames = 15;
/// So many frames into a launch, the passenger is dropping into the box.
constexpr int launchDropFrame = 12;

struct SeesawRun {
    /// A `Shift` carries the passenger along, and a `Reset` rolls back without one.
    enum class Kind { Shift, Launch, Reset };

    Kind kind;
    std::string label;
    int first;
    int frames;
    /// The x of the boxes above which it begins and ends.
    double fromBox, toBox;
};

struct SeesawPlan {
    std::string passengerName;
    /// Centred on its origin, and about 110 high.
    Art passenger;
    std::function<Art(Act)> jumper;
    Colour colour;
    /// In frame order. Before the first, the seesaw waits where that begins.
    std::vector<SeesawRun> runs;
};

/// Each run ends on its label followed by "_f".
Symbol seesaw(Symbol base, const SeesawPlan& plan);

/// For whatever has landed in a box whose origin is on its rim: from frame `first` it peeps out and bounces.
Move peepOut(int first);

} // namespace art::numeracy
