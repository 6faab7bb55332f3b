/*
 * Builds moves, which are functions from a frame number to a pose. The moves with a start and an
 * end mostly come from `keys`, which finds the two keyframes around a frame and blends them by
 * `progress`. The endless ones come from `wave` or a remainder of the frame number. Nothing is
 * remembered between calls, so frames can be asked for in any order.
 */
#include "art/Moves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {
namespace {

// Overshoot passes 1 after a third of the way, peaks near 1.13 and returns. Bounce reaches 1 at
// 0.6, dips to 0.85 at 0.8 and ends at 1. Jump gets its final 1 from the clamp.
double eased(double t, Ease ease) {
    if (t <= 0 || t >= 1) return std::clamp(t, 0.0, 1.0);
    const double left = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - left * left;
    case Ease::InOut: return t * t * (3 - 2 * t);
    case Ease::Overshoot: return 1 - left * left * (3 * left - 2);
    case Ease::Bounce: return t < 0.6 ? t * t / 0.36 : 1 - 3.75 * (t - 0.6) * left;
    case Ease::Jump: return 0;
    }
    return t;
}

// Each field is mixed by itself, so a rotation from 350 to 10 turns back through 180.
Pose blend(const Pose& from, const Pose& to, double t) {
    const auto mix = [&](double Pose::*field) { return std::lerp(from.*field, to.*field, t); };
    return {mix(&Pose::x),      mix(&Pose::y),        mix(&Pose::scaleX),
            mix(&Pose::scaleY), mix(&Pose::rotation), mix(&Pose::alpha)};
}

/// 0 at both ends and 1 in the middle.
double arch(double t) {
    return 4 * t * (1 - t);
}

constexpr Pose rest;

} // namespace

// Testing `last` first gives 1 when both frames are equal and avoids a division by zero.
double progress(int frame, int first, int last, Ease ease) {
    return frame >= last ? 1 : frame <= first ? 0 : eased(1.0 * (frame - first) / (last - first), ease);
}

// A period of 4 gives 0, 1, 0, -1 on frames 1 to 4. Frames below 1, which `delayed` can pass,
// continue the same curve backwards.
double wave(int frame, int period) {
    // Rounded, so that the same pose on the way up and the way down shares one cached bitmap.
    return std::round(1e6 * std::sin(2 * std::numbers::pi * ((frame - 1) % period) / period)) / 1e6;
}

Move keys(std::vector<Keyframe> keyframes) {
    return [keyframes = std::move(keyframes)](int frame) {
        // Finds the first key after this frame, so the keys must be sorted and there must be at
        // least one. The ease used is that of the key being approached; the first key's is never
        // read.
        const auto next = std::ranges::upper_bound(keyframes, frame, {}, &Keyframe::frame);
        if (next == keyframes.begin()) return next->pose;
        const Keyframe& last = *std::prev(next);
        if (next == keyframes.end()) return last.pose;
        return blend(last.pose, next->pose, progress(frame, last.frame, next->frame, next->ease));
    };
}

Move bob(double height, int period) {
    return [=](int frame) { return at(0, -height * wave(frame, period)); };
}

Move sway(double degrees, int period) {
    return [=](int frame) { return rest.turned(degrees * wave(frame, period)); };
}

Move breathe(int period, double depth) {
    return [=](int frame) {
        const double swell = depth * wave(frame, period);
        return rest.stretched(1 - swell / 2, 1 + swell);
    };
}

// The remainder keeps the sign of `frame - 1`, so only the division turns a negative period
// backwards: with -24, frame 7 gives -90 degrees.
Move spin(int period) {
    return [=](int frame) { return rest.turned(360.0 * ((frame - 1) % period) / period); };
}

Move slide(int first, int last, Point by, Ease ease) {
    return keys({{first, rest}, {last, at(by), ease}});
}

Move arrive(int first, int last, Point from, Ease ease) {
    return keys({{first, at(from)}, {last, rest, ease}});
}

Move fly(int first, int last, Point by, double height) {
    return [=](int frame) {
        const double t = progress(frame, first, last);
        return at(by * t).moved(0, -height * arch(t));
    };
}

Move turn(int first, int last, double degrees, Ease ease) {
    return keys({{first, rest}, {last, rest.turned(degrees), ease}});
}

Move grow(int first, int last, double scale, Ease ease) {
    return keys({{first, rest}, {last, rest.scaled(scale), ease}});
}

// Stops one frame short because at `last` the remainder is 0 again, which would show another
// crouch. With hop(1, 11, 40), frame 1 crouches, frame 2 is 14.4 up and frame 6 is 40 up.
Move hop(int first, int last, double height, int times) {
    return between(first, last - 1, [=](int frame) {
        const double lift = arch(std::fmod(progress(frame, first, last) * times, 1.0));
        return lift < 0.2 ? rest.stretched(1.1, 0.86) : at(0, -height * lift).stretched(0.96, 1.06);
    });
}

// The key at `first - 1` holds the rest pose until then, so the full squash shows on `first`
// itself.
Move squash(int first, double depth) {
    return keys({{first - 1, rest},
                 {first, rest.stretched(1 + depth * 0.7, 1 - depth)},
                 {first + 2, rest.stretched(1 - depth * 0.2, 1 + depth * 0.3)},
                 {first + 3, rest}});
}

// The offset of 2 starts the wave at its peak, and fading towards `last + 1` leaves some swing
// near the end. wiggle(1, 8, 10) gives 10 degrees on frame 1 and -7.5 on frame 3.
Move wiggle(int first, int last, double degrees) {
    return between(first, last, [=](int frame) {
        return rest.turned(degrees * wave(frame - first + 2, 4) * (1 - progress(frame, first, last + 1)));
    });
}

// popIn(5) has scale 0 up to frame 4, then about 0.86, 1.13, 1.08 and 1.
Move popIn(int first, int frames) {
    return keys({{first - 1, rest.scaled(0)}, {first + frames - 1, rest, Ease::Overshoot}});
}

Move popOut(int first, int frames) {
    return keys({{first - 1, rest}, {first, rest.scaled(1.15)}, {first + frames, rest.scaled(0), Ease::In}});
}

Move fadeIn(int first, int last) {
    return keys({{first, rest.faded(0)}, {last, rest, Ease::Linear}});
}

Move fadeOut(int first, int last) {
    return keys({{first, rest}, {last, rest.faded(0), Ease::Linear}});
}

// Outside the range the pose is neutral, even where the move itself would hold a displaced one.
Move between(int first, int last, const Move& move) {
    return [=](int frame) { return frame >= first && frame <= last ? move(frame) : rest; };
}

Move delayed(int frames, const Move& move) {
    return [=](int frame) { return move(frame - frames); };
}

} // namespace art
