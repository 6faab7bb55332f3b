// Save the birds: a canyon road between two cliffs, and a dog out for a drive.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/things/Effects.h"
#include "com/games/computing/ICT_SaveTheBirds.h"

#include <algorithm>

namespace art {
namespace {

using Rules = com::games::ICT_SaveTheBirds;

constexpr double groundLine = 488;
/// A bird on its own has the middle of the road.
constexpr std::array<double, 3> birdX{455, 655, 255};
// Taken by the same index as birdX, so there must be a colour for each place.
constexpr std::array birdColours{colour::blue, colour::yellow, colour::pink};

Art part(const std::string& name) {
    return "computing/canyon#" + name;
}

Symbol bird(Colour feathers) {
    constexpr int ground = Rules::flapFrames + 1;
    constexpr int flat = ground + 1;
    constexpr int cheer = flat + 1;
    // They all face the car.
    constexpr Pose size = Pose{}.scaled(1.2).flipped();
    // The flapping takes frames 1 to Rules::flapFrames, and then the standing, flattened and
    // cheering birds have one frame each under their labels. The hit area is on all of them, so
    // that its size does not change with the pose.
    return Symbol()
        .label(ground, "ground")
        .label(flat, "flat")
        .label(cheer, "cheer")
        .place(hitArea({-70, -125, 140, 150}))
        .repeat(Rules::flapFrames,
                [&](Symbol& self, int i) {
                    // Each frame holds the flying bird stopped at 1, 3, 5 and so on, so the wings
                    // beat only as this clip's own frame is moved on.
                    self.place(cast::bird(Act::Fly, feathers, {.shadow = false}), size, on(i + 1),
                               stoppedAt(1 + 2 * i));
                })
        .place(cast::bird(Act::Idle, feathers), size, on(ground))
        .place(cast::bird(Act::Dizzy, feathers), size.stretched(1.35, 0.52), on(flat))
        .place(effects::puff(1.3), at(0, -30), on(flat))
        .place(cast::bird(Act::Cheer, feathers), size, on(cheer))
        .place(effects::hearts(), at(0, -130), on(cheer))
        .place(effects::sparkles(100), at(0, -70), on(cheer));
}

/// Its origin is on the road under the front bumper, and nothing reaches further forward than that.
Symbol motor(Act driver, int wheelPeriod) {
    // The dog is placed between the seat and the car, so that it sits inside. Only these three
    // bob, while the wheels and the shadow keep to the road.
    const Symbol body = Symbol()
                            .place(part("seat"))
                            .place(cast::dog(driver, {.shadow = false}), at(-146, -36).scaled(0.72))
                            .place(part("car"));
    // A period of 0 stands for a parked car, whose wheels are used as they are and not spun.
    const Art wheel = wheelPeriod > 0 ? spinning(part("wheel"), wheelPeriod) : part("wheel");
    return Symbol()
        .place(part("car-shadow"))
        .place(bobbing(body, 2, 4))
        .place(wheel, at(-60, -30))
        .place(wheel, at(-192, -30));
}

/// It waits with its nose out while the instruction begins, and speeds up only when it is past the last bird.
Symbol car() {
    constexpr int setOff = 30;
    constexpr int clear = setOff + 90;
    constexpr int gone = clear + 21;
    constexpr double cruise = 6.5;
    constexpr double dash = 18;
    // A bird can be met from reach before it to reach behind it. A step shorter than that whole
    // span cannot jump over a bird between two frames, even at the faster speed.
    static_assert(dash < 2 * Rules::reach);
    const Move drive = [=](int frame) {
        // Nothing moves up to frame 30. By 120 the car has gone 90 * 6.5 = 585, which takes its
        // bumper from 112 to 697, past the last bird at 655. The dash then adds 18 a frame, 378 by
        // frame 141, so that the bumper is at 1075 and even the exhaust, 258 behind, is beyond
        // 800.
        return at(cruise * (std::clamp(frame, setOff, clear) - setOff) + dash * std::max(frame - clear, 0), 0);
    };
    // The puff drifts back and grows as it fades, over and over. It is given the same drive as the
    // car, so that it stays at the tailpipe, and ends four frames earlier.
    const Symbol exhaust = looping(6, "things/effects#puff", Pose{}.scaled(0.25), slide(1, 6, {-46, -16}, Ease::Out),
                                   grow(1, 6, 2), fadeOut(3, 7));
    return Symbol()
        .place(motor(Act::Idle, 0), during(1, setOff - 1))
        .place(exhaust, at(-258, -36), during(setOff, gone - 4), drive)
        .place(motor(Act::Wave, 16), during(setOff, gone), drive)
        .sound(setOff - 4, "Toot", 0.5)
        .sound(clear, "Toot");
}

Symbol scene() {
    return Symbol::of<Rules>()
        .place(part("desert"), decor)
        .place(drifting("things/scenery#cloud-long"), at(250, 140), decor)
        .place(drifting("things/scenery#cloud-small", 14, 180), at(640, 200), decor)
        .child("car", car(), at(112, groundLine - 12), decor)
        .place(part("cliff"), decor)
        .place(part("cliff"), at(800, 0).flipped(), decor)
        .repeat(std::ssize(birdX), [](Symbol& self, int i) {
            self.child(numbered("bird", i), bird(birdColours[i]), at(birdX[i], groundLine));
        });
}

Symbol icon() {
    return Symbol()
        .place(part("desert"), at(-130, -88).scaled(0.3))
        .place(motor(Act::Still, 0), at(42, 66).scaled(0.46))
        .place(cast::bird(Act::Fly, colour::blue, {.shadow = false}), at(36, 2).scaled(0.78).flipped(), stoppedAt(1));
}

const ActivityEntry entry{"SaveTheBirds", scene, icon};

} // namespace
} // namespace art
