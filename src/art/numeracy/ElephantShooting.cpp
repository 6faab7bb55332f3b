// Elephant shooting: sundown on the savannah, where a cream pie tips an elephant into the water hole.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/things/Effects.h"
#include "com/games/numeracy/NUM_ElephantShooting.h"

#include <algorithm>

namespace art {
namespace {

using Rules = com::games::NUM_ElephantShooting;

// Stage height of the ground under both stacks. elephant() relies on it as well, to start its pies
// above the screen.
constexpr double ground = 486;
constexpr int perRow = 3;
constexpr Point cell{96, 78};
/// An unfinished top row stands towards the cannon, in the middle, or away from it.
constexpr int arrangementsEach = 3;

// An elephant's frames.
constexpr int incoming = 2;
// The pie's flight fills incoming to alone - 1, and the two falls follow without a gap: alone to
// alone + 6, then inPair to inPair + 6. No stop parts the flight from the first fall, so playing
// on from incoming runs into it. The second fall lies behind the first one's stop and needs a jump
// to its label.
constexpr int alone = incoming + Rules::incomingFrames + 1;
constexpr int tumbleFrames = 6;
constexpr int inPair = alone + tumbleFrames + 1;

Art part(const std::string& name) {
    return "numeracy/savannah#" + name;
}

Art part(const std::string& name, Colour colour) {
    return picture("numeracy/savannah#" + name, colour);
}

Colour hide(int index) {
    constexpr std::array<Colour, 4> hides{0xA9C2E4, 0xC7B6EC, 0xA5D3DE, 0xB9C0D8};
    return hides[index % hides.size()];
}

Symbol standing(int index) {
    constexpr int period = 60;
    return Symbol()
        .lastFrame(period)
        .place(part("elephant", hide(index)))
        .place(part("eyelid", hide(index)), during(period - 1, period));
}

/// Pie in the face, head over heels, and into the water.
void addFall(Symbol& elephant, int first, int index, Point toWater) {
    // The tumbling body shows up to splash - 1 and the bathing one takes over on splash, so the
    // two never overlap.
    const int splash = first + tumbleFrames;
    // The drawings sit 40 lower in here and the whole is placed 40 higher, which cancels out at
    // rest but makes the full turn pivot about the body instead of the feet.
    const Art creamed = Symbol().place(part("elephant", hide(index)), at(0, 40)).place(part("cream"), at(0, 40));
    elephant
        .place(creamed, at(0, -40), during(first, splash - 1), fly(first, splash, toWater, 60),
               turn(first, splash, -360))
        .place(effects::puff(0.6), at(-16, -70), during(first, splash))
        .place(bobbing(part("bathing", hide(index)), 2, 8), at(toWater), on(splash))
        .place(effects::splash(colour::lighter(colour::blue), 130), at(toWater).scaled(0.7), on(splash))
        .sound(first, "Splat", 0.7)
        .sound(splash, "splash", 0.7)
        .stopAt(splash);
}

/// It faces left. Its whole cell takes a touch, so that a stack has no gaps.
Symbol elephant(int index, Point place) {
    // The landing point is fixed in the stack's coordinates, so the elephant's own place is taken
    // off. With an even index at {96, -78} it falls by {-146, 158} and still lands at {-50, 80}.
    const Point toWater = Point{index % 2 == 0 ? -50.0 : -150.0, 80} - place;
    Symbol elephant;
    // Blinks are offset by 23 frames per index, so neighbours do not blink together. The pie's
    // start makes up for the elephant's height: in the second row, 78 up, it starts 408 above its
    // landing point, at stage height -80 as for the other rows.
    elephant.stopAt(1)
        .place(standing(index), startingAt(1 + index * 23), during(1, alone - 1))
        .place(hitArea({-cell.x / 2, -cell.y, cell.x, cell.y}))
        .label(incoming, "incoming")
        .place(part("pie"), at(-14, -80).turned(180), during(incoming, alone - 1),
               arrive(incoming, alone - 1, {-70, -ground - place.y}, Ease::Linear));
    addFall(elephant.label(alone, "big one"), alone, index, toWater);
    addFall(elephant.label(inPair, "double"), inPair, index, toWater);
    return elephant;
}

// Rows fill from the bottom, so only the last can be short. With a count of 8, index 7 is in row 2
// beside one other, and arrangements 0, 1 and 2 shift that row by -48, 0 and 48. A full row has no
// shift.
Point placeInStack(int index, int count, int arrangement) {
    const int row = index / perRow;
    const int inRow = std::min(perRow, count - row * perRow);
    const double shift = (arrangement - 1) * (perRow - inRow) * cell.x / 2;
    return {spread(index % perRow, inRow, cell.x, shift), -row * cell.y};
}

/// Every count is stacked in the same rows of three, so that two stacks can be compared at a glance.
Symbol stack() {
    Symbol stack;
    int frame = 1;
    stack.stopAt(frame).label(frame, "triangular");
    // Frame 1 holds no elephants. Each count's label marks its first arrangement, and the others
    // follow on the next frames.
    for (int count = Rules::fewestElephants; count <= Rules::mostElephants; ++count) {
        stack.label(frame + 1, numbered("num", count));
        // A multiple of three has no unfinished row, so its arrangements would look alike and one
        // frame is enough.
        for (int arrangement = 0; arrangement < (count % perRow == 0 ? 1 : arrangementsEach); ++arrangement) {
            ++frame;
            stack.repeat(count, [&](Symbol& self, int i) {
                const Point place = placeInStack(i, count, arrangement);
                self.child(numbered("ele", i), elephant(i, place), at(place), on(frame));
            });
        }
    }
    return stack;
}

/// The pie is lobbed out of the top of the screen; the elephant that it comes down on shows the rest.
Symbol cannon() {
    constexpr int shotFrames = 8;
    constexpr std::array<std::pair<const char*, double>, 4> shots{
        {{"left", -16}, {"farLeft", -26}, {"right", 16}, {"farRight", 26}}};
    Symbol cannon;
    cannon.stopAt(1).place(part("barrel"), on(1));
    // The shots run from 2 to 9, 10 to 17, 18 to 25 and 26 to 33, each with its own stop.
    int first = 2;
    for (const auto& [label, degrees] : shots) {
        const int last = first + shotFrames - 1;
        // This matrix turns without moving, so it suits both the muzzle's position and the pie's
        // displacement. At 26 degrees the pie ends about 397 above the cannon's origin, which
        // scene() puts at 286, so it leaves the screen.
        const Matrix aim = Pose{}.turned(degrees).matrix();
        const Point muzzle = aim.map(Point{0, -112});
        cannon.label(first, label)
            .place(part("pie"), at(muzzle), during(first, last),
                   slide(first, first + 5, aim.map(Point{0, -330}), Ease::Linear), turn(first, last, degrees * 12))
            .place(part("barrel"), Pose{}.turned(degrees), during(first, last), squash(first, 0.3))
            .place(effects::puff(1.1), at(muzzle), during(first, last))
            .sound(first, "PieCannon")
            .stopAt(last);
        first = last + 1;
    }
    return cannon.place(part("carriage"));
}

constexpr cast::TownLook cookLook{
    .colour = colour::green, .skin = cast::skins::dark, .hair = cast::Hair::Bunches, .hairColour = cast::hairs::black};
constexpr cast::TownLook gunnerLook{
    .colour = colour::blue, .face = cast::Face::Moustache, .hat = cast::Hat::Sun, .hatColour = colour::cream};

/// Holds up a card with the pies that are needed.
Symbol cook() {
    const Art twoPies = Symbol().place(part("pie"), at(-25, 0).scaled(0.8)).place(part("pie"), at(25, 0).scaled(0.8));
    const Symbol card = Symbol().place(part("card")).child("pie", choices({part("pie"), twoPies}), at(0, -28));
    return Symbol()
        .stopAt(1)
        .place(cast::townsman(Act::Idle, cookLook), on(1))
        .place(cast::townsman(Act::ArmsUp, cookLook, {.mouth = Mouth::Open}), from(2))
        .child("card", card, at(cast::anchors(Who::Townsman).overhead), from(2), popIn(2))
        .sound(2, "DrumRoll", 0.6)
        .stopAt(Rules::loadingFrames);
}

Symbol gunner() {
    // Equals alone - 1, the last frame of the pie's flight, so a gunner started together with the
    // elephant cheers as the pie arrives.
    constexpr int cheer = 2 + Rules::incomingFrames;
    return Symbol()
        .stopAt(1)
        .place(cast::townsman(Act::Idle, gunnerLook), on(1))
        .place(cast::townsman(Act::Surprised, gunnerLook), during(2, cheer - 1))
        .place(cast::townsman(Act::Cheer, gunnerLook), on(cheer))
        .sound(2, "SlideDown", 0.6)
        .stopAt(cheer);
}

Symbol scene() {
    // One drawing serves both sides. Flipping stack1 also mirrors its short rows and its falls, so
    // both stacks tumble inwards, to x 208 or 308 on the left and 592 or 492 on the right.
    const Art elephants = stack();
    return Symbol::of<Rules>()
        .place(part("plain"), decor)
        .child("tr", part("acacia"), at(-160, 440), decor)
        .child("branch2", part("acacia"), at(940, 430).flipped().scaled(0.85), decor)
        .child("cannon", cannon(), at(400, 286), decor)
        .child("person1", cook(), at(358, 506).scaled(0.85), decor)
        .child("person2", gunner(), at(444, 506).scaled(0.85), decor)
        .child("stack1", elephants, at(158, ground).flipped())
        .child("stack2", elephants, at(642, ground))
        .child("end2", swaying(part("reeds")), at(400, 604), decor);
}

Symbol icon() {
    return Symbol()
        .place(part("plain"), at(-60, -104).scaled(0.36))
        .place(part("elephant", hide(0)), at(-37, 68).scaled(0.8).flipped())
        .place(part("elephant", hide(2)), at(37, 68).scaled(0.8))
        .place(part("elephant", hide(1)), at(4, 7).scaled(0.8))
        .place(part("pie"), at(-50, -54).turned(40).scaled(0.7));
}

const ActivityEntry entry{"ElephantShooting", scene, icon};

} // namespace
} // namespace art
