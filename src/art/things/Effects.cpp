/*
 * Builds short one-shot animations out of a few moving pieces. Each public function hands burst a
 * length, a count and a lambda that places one piece, varied by its index. The pieces play inside
 * an outer clip that is one frame longer and stops on that empty frame, so nothing stays on view.
 */
#include "art/things/Effects.h"

#include <cmath>
#include <numbers>

namespace art::effects {
namespace {

/// Empty on its last frame, where it stays.
Symbol burst(int frames, int count, const std::function<void(Symbol&, int)>& addPiece) {
    const Symbol pieces = Symbol().lastFrame(frames).repeat(count, addPiece);
    return Symbol().place(pieces, during(1, frames), decor).stopAt(frames + 1);
}

// The quarter step keeps pieces off the horizontal axis: the first of 8 lies at 11.25 degrees.
Point around(int index, int count, double radius) {
    const double angle = 2 * std::numbers::pi * (index + 0.25) / count;
    return Point{std::cos(angle), std::sin(angle)} * radius;
}

} // namespace

Symbol sparkles(double radius) {
    return burst(9, 8, [=](Symbol& all, int i) {
        const bool big = i % 2 == 0;
        all.place(big ? "things/effects#star" : "things/effects#sparkle", Pose{}.scaled(big ? 0.6 : 0.8),
                  slide(0, 8, around(i, 8, big ? radius : radius * 0.7), Ease::Out), popIn(1, 3), popOut(7));
    });
}

// The two slides overlap on frames 5 and 6, between rise and fall. The fade runs to frame 21, the
// empty one after the burst's 20.
Symbol confetti(double reach) {
    return burst(20, 26, [=](Symbol& all, int i) {
        const Point peak{reach * jitter(i, 1), -reach * (0.75 + 0.4 * jitter(i, 2))};
        all.place(picture("things/effects#confetti", colour::bright[i % colour::bright.size()]),
                  slide(0, 6, peak, Ease::Out), slide(5, 20, {30 * jitter(i, 3), reach * 0.8}, Ease::In),
                  delayed(i, spin(i % 2 ? 8 : -8)), fadeOut(16, 21));
    });
}

Symbol puff(double size) {
    return burst(6, 5, [=](Symbol& all, int i) {
        all.place("things/effects#puff", Pose{}.scaled(0.6 * size), slide(0, 6, around(i, 5, 34 * size), Ease::Out),
                  popIn(1, 2), popOut(4));
    });
}

Symbol splash(Colour water, double reach) {
    return burst(8, 7, [=](Symbol& all, int i) {
        all.place(picture("things/effects#drop", water), Pose{}.scaled(0.8 + 0.2 * jitter(i)),
                  fly(0, 8, {spread(i, 7, reach / 3, 0), 6}, reach * (0.9 + 0.3 * jitter(i, 1))), popOut(6));
    });
}

// The hearts start on frames 1, 4 and 7, so the last slide ends on 16, the length of the burst.
Symbol hearts() {
    return burst(16, 3, [](Symbol& all, int i) {
        const int first = 1 + 3 * i;
        all.place("things/effects#heart", at(spread(i, 3, 34, 0), 0), popIn(first),
                  slide(first, first + 9, {0, -70}, Ease::Out), popOut(first + 7));
    });
}

} // namespace art::effects
