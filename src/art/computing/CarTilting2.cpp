// Car tilting two: a desert road seen from above. The hen drives up it, and two monsters drive down.
#include "com/games/computing/ICT_CarTilting2.h"

#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/computing/Chicken.h"
#include "art/computing/MotionHint.h"
#include "art/things/Effects.h"

#include <cmath>

namespace art {
namespace {

using Rules = com::games::ICT_CarTilting2;

// Everything on the ground goes once round a loop that begins above the screen and ends below it.
constexpr double loopTop = -60, loopLength = 780;
// A lap of 780 in 78 frames moves the ground exactly 10 a frame, so going from the last frame back
// to the first shows no jump.
constexpr int loopFrames = 78;

Art part(const std::string& name) {
    return "computing/desert-road#" + name;
}

/// Passes down the screen, `offset` from the middle of the road, which widens as it comes nearer.
Move passing(double offset, double start) {
    // fmod brings whatever has passed the bottom back to the top. With start 130, frame 1 gives y
    // 70, and an offset of 305 then gives x 400 + 305 + 3.5 = 708.5. copysign pushes both sides
    // outwards. It would treat an offset of 0 as positive and let the middle line drift right,
    // hence the exception.
    return [=](int frame) {
        const double y = loopTop + std::fmod(start + (frame - 1) * loopLength / loopFrames, loopLength);
        return at(400 + offset + (offset == 0 ? 0 : std::copysign(y / 20, offset)), y);
    };
}

Symbol road() {
    constexpr std::array verge{"cactus", "rock", "bloom", "cactus", "bloom"};
    constexpr std::array<double, 5> vergeOffset{358, 470, 366, 590, 520};
    Symbol road = Symbol().lastFrame(loopFrames).place(part("backdrop"));
    // Six dashes 130 apart fill the loop's 780, so the gap stays even where the last meets the
    // first. Change one number and the other must follow.
    for (int i = 0; i < 6; ++i) {
        road.place(part("dash"), passing(0, 130 * i));
        // The road widens by 1 on either side for every 20 down, a slope of about 2.86 degrees,
        // and the kerbs are turned to match.
        for (const double side : {-1, 1})
            road.place(part("kerb"), Pose{}.turned(-2.86 * side), passing(305 * side, 130 * i));
    }
    // Five at 156 apart also make 780. The last term is 0 on the left and 400 on the right, so the
    // two verges are not mirror images.
    for (int i = 0; i < std::ssize(verge); ++i)
        for (const double side : {-1, 1})
            road.place(part(verge[i]), passing(vergeOffset[i] * side, 156 * i + 200 * (side + 1)));
    return road;
}

Symbol driver(bool cheering) {
    return Symbol()
        .place(part("car-nose"))
        .place(chicken::body(cheering), at(-2, 34).scaled(0.86))
        .place(part("car-tail"));
}

Symbol car() {
    constexpr int rattle = 6, win = rattle + 1, end = win + 19;
    // At frame 2 the puff is 12 down at half size and 5/7 opaque; at frame 6 it is 36 down and 1/7
    // opaque. With a whole 7 instead of 7.0 the division would give 0 and nothing would fade.
    const Move blownBack = [](int frame) {
        return at(0, 6.0 * frame).scaled(0.3 + 0.1 * frame).faded(1 - frame / 7.0);
    };
    return Symbol()
        .loop(1, rattle)
        .label(win, "win")
        .place(part("exhaust"), at(26, 66), blownBack, during(2, rattle))
        .place(driver(false), bob(1.5, 3), during(1, rattle))
        .place(driver(true), hop(win, win + 14, 24, 2), from(win))
        .place(effects::confetti(300), from(win))
        .place(effects::sparkles(120), from(win))
        .sound(win, "CarTiltWin")
        .stopAt(end);
}

Symbol oncoming(const cast::MonsterLook& look, Colour paint) {
    const Art front = picture("computing/desert-road#oncoming-front", paint);
    return Symbol()
        .lastFrame(4)
        .place(picture("computing/desert-road#oncoming-back", paint))
        .place(cast::monster(Act::Hold, look, {.mouth = Mouth::Open, .shadow = false}), at(0, 22).scaled(0.5),
               bob(2, 4))
        .place(front);
}

Symbol scene() {
    // The hit box sits beside the car rather than inside it, so exhaust and confetti add nothing
    // to its size.
    const Symbol hen = Symbol().child("car", car()).child("hitBox", hitArea(72, 84));
    return Symbol::of<Rules>()
        .child("bg", road())
        .child("finishLine", part("finish-line"), at(99, -80))
        .child("hint", motionHint(Gesture::Lean), at(190, 160).scaled(0.9))
        .child("opponent0", oncoming({}, colour::yellow), at(388, -200))
        .child("opponent1", oncoming({colour::green, Kin::Mrs}, colour::blue), at(412, -800))
        .child("chicken", hen, at(400, 456))
        .child("bump", chicken::bump(Rules::bumpLabel));
}

Symbol icon() {
    return Symbol()
        .place(part("backdrop"), at(-84, -84).stretched(0.21, 0.28))
        .place(part("finish-line"), at(-150, -56).scaled(0.5))
        .place(driver(false), at(0, 10).turned(6));
}

const ActivityEntry entry{"CarTilting2", scene, icon};

} // namespace
} // namespace art
