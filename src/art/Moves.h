#pragma once

#include "platform/stage/Symbol.h"

/// How things move. A move is laid over a placement's pose on the frames of the symbol that places it, and several can
/// be laid over one another. Before its first frame and after its last, a move holds still.
namespace art {

using namespace platform;

/// How a key is arrived at. `Overshoot` goes past and comes back; `Jump` holds the key before until the last moment.
enum class Ease { Linear, In, Out, InOut, Overshoot, Bounce, Jump };

struct Keyframe {
    int frame;
    Pose pose;
    Ease ease = Ease::InOut;
};

/// `keys({{1, at(0, 0)}, {6, at(80, -20).turned(15), Ease::Out}, {9, at(80, 0)}})`, in frame order.
Move keys(std::vector<Keyframe> keyframes);

/// From 0 at `first` to 1 at `last`, for moves of one's own.
double progress(int frame, int first, int last, Ease ease = Ease::Linear);
/// From -1 to 1 and back once in `period` frames, rising from 0 on frame 1.
double wave(int frame, int period);

// Endless. They loop without a seam in a symbol whose length is a multiple of the period.
Move bob(double height, int period);
Move sway(double degrees, int period);
Move breathe(int period, double depth = 0.03);
/// A negative period turns anticlockwise.
Move spin(int period);

// Once, between two frames.
Move slide(int first, int last, Point by, Ease ease = Ease::InOut);
/// Starts displaced by `from` and ends in its place.
Move arrive(int first, int last, Point from, Ease ease = Ease::Out);
/// Thrown: rises `height` above the straight line and ends displaced by `by`.
Move fly(int first, int last, Point by, double height);
Move turn(int first, int last, double degrees, Ease ease = Ease::Linear);
Move grow(int first, int last, double scale, Ease ease = Ease::InOut);
/// Crouches, leaps and lands, `times` over.
Move hop(int first, int last, double height, int times = 1);
/// Flattens about its origin and springs back, as on landing.
Move squash(int first, double depth = 0.25);
/// Rocks to and fro, dying away.
Move wiggle(int first, int last, double degrees);
Move popIn(int first, int frames = 4);
Move popOut(int first, int frames = 3);
Move fadeIn(int first, int last);
Move fadeOut(int first, int last);

/// Limits a move to some frames. Outside them it does nothing.
Move between(int first, int last, const Move& move);
/// The same move, so many frames later.
Move delayed(int frames, const Move& move);

} // namespace art
