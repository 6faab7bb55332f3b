/*
 * Draws a round badge for each gesture, 24 frames long, and picks one by the gesture's place in
 * its enum. Each drawing lays the same held tablet over its own arrows. The thing on the screen
 * and the tablet as a whole have separate moves, so that one can trail behind or go against the
 * other.
 */
#include "art/computing/MotionHint.h"

namespace art {
namespace {

constexpr int period = 24;

Art part(const std::string& name) {
    return "computing/motion-hint#" + name;
}

/// The tablet in its two hands, with something on its screen.
Symbol held(const Move& onScreen, const std::string& shown = "ball") {
    return Symbol().lastFrame(period).place(part("tablet")).place(part(shown), onScreen).place(part("hands"));
}

Symbol badge(const std::string& arrows) {
    return Symbol().lastFrame(period).place(part("badge")).place(part(arrows));
}

Symbol lean() {
    const Move roll = [](int frame) { return at(17 * wave(frame - 2, period), 6); };
    return badge("arrows-lean").place(held(roll), at(0, 10), sway(20, period));
}

Symbol tip() {
    // The y runs six frames, a quarter of the period, ahead of the x, so that the tilt goes round
    // instead of to and fro along one line.
    const auto round = [](int frame) { return Point{wave(frame, period), wave(frame + period / 4, period)}; };
    const Move roll = [=](int frame) { return at(17 * round(frame - 2).x, 10 * round(frame - 2).y); };
    const Move rock = [=](int frame) {
        return Pose{}.turned(11 * round(frame).x).stretched(1, 0.7 + 0.18 * round(frame).y);
    };
    return badge("arrows-tip").place(held(roll), Pose{}.scaled(0.84), rock);
}

Symbol turnRound() {
    // The turn is done by frame 11, holds until 16 and is back where it began at 24, so that a
    // repeat starts without a jump.
    const Move quarter = keys({{3, {}}, {11, Pose{}.turned(90)}, {16, Pose{}.turned(90)}, {period, {}}});
    return badge("arrows-turn").place(held(keys({{1, {}}}), "star"), Pose{}.scaled(0.8), quarter);
}

Symbol shake() {
    const Move rattle = [](int frame) { return at(-12 * wave(frame, 4), 6 * wave(frame, 3)); };
    return badge("arrows-shake").place(held(rattle), between(1, 16, sway(13, 4)), between(1, 16, bob(5, 4)));
}

} // namespace

Symbol motionHint(Gesture gesture) {
    // A gesture's value is the index here, so the order must be that of Gesture. A value past the
    // last makes at() throw.
    constexpr std::array drawings{lean, tip, turnRound, shake};
    return drawings.at(static_cast<std::size_t>(gesture))();
}

} // namespace art
