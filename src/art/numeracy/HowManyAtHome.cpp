// How many at home: little monsters hurry in from the snow to a cottage at dusk.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/controls/Controls.h"
#include "art/things/Effects.h"
#include "com/controls/BasicButton.h"
#include "com/games/numeracy/NUM_HowManyAtHome.h"

namespace art {
namespace {

using Rules = com::games::NUM_HowManyAtHome;

constexpr double pathY = 468;
constexpr Rect doorway{510, 290, 130, 180};
constexpr std::array<Point, 2> windows{{{438, 360}, {712, 360}}};
/// Walkers are seen from behind the hedge as far as the doorpost.
constexpr Rect inTheOpen{90, 200, doorway.right() - 90, 290};

Art youngster(Act act, Colour hat) {
    return cast::monster(act, {.kin = Kin::Little}, {.hat = cast::hat(cast::Hat::Bobble, hat)});
}

/// One segment: `count` of them in single file, from behind the hedge until the last is past the doorpost.
void addWalk(Symbol& walks, int count) {
    constexpr double start = 20, end = 715, gap = 118;
    const int rest = 1 + (count - 1) * Rules::segmentFrames;
    const int inside = rest + Rules::segmentFrames - 1;
    for (int i = 0; i < count; ++i)
        walks.child(numbered("walker", i), youngster(Act::Walk, i == 0 ? colour::red : colour::yellow),
                    at(start - i * gap, pathY), during(rest + 1, inside - 1),
                    slide(rest, inside - 1, {end - start + (count - 1) * gap, 0}, Ease::Linear));
    walks.sound(rest + 4, "SnowSteps");
}

Symbol walks() {
    Symbol walks = Symbol().lastFrame(2 * Rules::segmentFrames).place(hitArea(inTheOpen), asMask);
    addWalk(walks, 1);
    addWalk(walks, 2);
    return walks;
}

/// Each time that it is told to play, it swings open or shut.
Symbol door() {
    constexpr int open = 4, shut = 7;
    const Pose ajar = Pose{}.stretched(0.12, 1);
    return Symbol()
        .lastFrame(shut)
        .stopAt(1)
        .stopAt(open)
        .place("numeracy/cottage#door", keys({{1, {}}, {open, ajar, Ease::Out}, {shut, {}, Ease::In}}))
        .sound(2, "CottageDoorOpens")
        .sound(shut, "CottageDoorShuts");
}

/// Frame k shows the number k on a dial of this colour.
Symbol dial(Colour face) {
    return Symbol()
        .stopAt(1)
        .place(picture("numeracy/cottage#dial", face))
        .repeat(Rules::mostCreatures, [](Symbol& self, int i) {
            self.place(controls::numeral(std::to_string(i + 1), 72), controls::numeralCentre(72), on(i + 1));
        });
}

Symbol markedDial(Colour colour, const char* mark) {
    return dial(colour::lighter(colour, 0.6))
        .place(controls::roundButton(Symbol(), mark, colour), at(62, 30).scaled(0.7));
}

Symbol board() {
    const Symbol counter =
        dial(colour::paper)
            .place(controls::numeral("?", 72), controls::numeralCentre(72), on(Rules::mostCreatures + 1));
    return Symbol()
        .child("counter", counter)
        .child("counter_right", markedDial(colour::green, "controls/controls#tick"))
        .child("counter_wrong", markedDial(colour::red, "controls/controls#cross"));
}

Symbol faceAtWindow(Colour hat) {
    return Symbol()
        .place(hitArea(88, 96), asMask)
        .place(once(4, youngster(Act::Dance, hat), at(0, 70).scaled(0.78), arrive(1, 4, {0, 110}, Ease::Overshoot)));
}

/// Nobody shows until a right answer brings them to the windows.
Symbol household() {
    constexpr int cheer = 2;
    Symbol all = Symbol().stopAt(1).label(cheer, "cheer").stopAt(cheer).sound(cheer, "snd_gen1");
    for (int i = 0; i < std::ssize(windows); ++i)
        all.child(numbered("face", i), faceAtWindow(i == 0 ? colour::red : colour::yellow), at(windows[i]), on(cheer))
            .place("numeracy/cottage#window-frame", at(windows[i]))
            .place(effects::hearts(), at(windows[i]).moved(0, -50), on(cheer));
    return all.place(effects::sparkles(120), at(575, 195), on(cheer));
}

Symbol smoke() {
    constexpr int period = 36;
    const Symbol puff = looping(period, "numeracy/cottage#smoke", slide(1, period, {34, -70}, Ease::Linear),
                                grow(1, period, 2.2, Ease::Out), fadeOut(period / 2, period));
    return Symbol().repeat(3, [&](Symbol& self, int i) { self.place(puff, startingAt(1 + i * period / 3)); });
}

Symbol scene() {
    return Symbol::of<Rules>()
        .place("numeracy/cottage#dusk", decor)
        .place(smoke(), at(708, 104), decor)
        .place("numeracy/cottage#house", decor)
        .child("household", household(), decor)
        .child("board", board(), at(575, 195), decor)
        .child("door1", door(), at(doorway.x, doorway.y), decor)
        // Nobody leaves the cottage, so its back door and its leavers have no drawing.
        .child("door2", Symbol())
        .child("blobsOut", Symbol())
        .child("blobsIn", walks(), decor)
        .place("numeracy/cottage#hedge", decor)
        .place(cast::bird(Act::Idle, colour::red), at(62, 262).scaled(0.7), decor)
        .repeat(5, [](Symbol& self, int i) {
            self.child(numbered("answer", i), controls::numberTile(Symbol::of<com::controls::BasicButton>()),
                       at(spread(i, 5, 92), 542));
        });
}

Symbol icon() {
    const Symbol cottage = Symbol()
                               .place("numeracy/cottage#dusk")
                               .place("numeracy/cottage#house")
                               .place(dial(colour::paper), at(575, 195), stoppedAt(3))
                               .place(youngster(Act::Still, colour::red), at(575, 500).scaled(1.3));
    return Symbol().place(cottage, at(-575 * 0.35, -295 * 0.35).scaled(0.35));
}

const ActivityEntry entry{"HowManyAtHome", scene, icon};

} // namespace
} // namespace art
