// The acts as data: a few key poses each, which every figure's rig reads in its own way.
#pragma once

#include "art/cast/Acts.h"

#include <vector>

namespace art::cast {

/// Which drawing of an arm is shown.
enum class Hand { Rest, Open, Hold, Overhead };

/// How a figure is put together, which decides how it gets about.
enum class Build { Upright, FourLegs, Bird, Worm };

/// Our left and right; in a side view, near and far.
template <class T>
struct Pair {
    T left{};
    T right{};
};

/// Distances are for a figure 200 units high, and shrink with the figure. Angles are in degrees.
struct Posture {
    int frame = 1;
    double shift = 0;    ///< to the right
    double lift = 0;     ///< off the ground
    double stretch = 0;  ///< 0.1 is a tenth taller and thinner, -0.1 as much squashed
    double lean = 0;     ///< the whole figure, clockwise
    double bow = 0;      ///< how far the head sinks
    double tilt = 0;     ///< the head, clockwise
    Pair<double> arms{}; ///< outwards from hanging down; in a side view, forwards
    Pair<double> legs{}; ///< likewise
    double tail = 0;     ///< upwards
    double ears = 0;     ///< upwards
    Pair<Hand> hands{};
    Eyes eyes = Eyes::Open;
    Mouth mouth = Mouth::Smile;
};

/// One loop. Limbs ease from key to key and from the last back to the first; hands and faces change on the key.
struct Routine {
    int length = 1;
    std::vector<Posture> keys;
    int blink = 0; ///< the frame on which the eyes shut for a moment, if any
    bool sideView = false;

    Posture at(int frame) const;
};

const Routine& routine(Act act, Build build);

} // namespace art::cast
