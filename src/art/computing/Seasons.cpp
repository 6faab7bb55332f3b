// Seasons: a big wheel round the world, carrying townsfolk dressed for the two or four skies behind it.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/controls/Controls.h"
#include "art/things/Effects.h"
#include "com/control/BasicButton.h"
#include "com/games/computing/ICT_Seasons.h"

#include <algorithm>

namespace art {
namespace {

using Rules = com::games::ICT_Seasons;
using com::games::EASY;
using namespace cast;

/// One state of a cycle: who is dressed for it, and what blows about in its sky.
struct State {
    // Serves as the frame label in `creature`, as the key that `sky` searches for and, through
    // `lowerCase`, as part of the artwork names, so its capitals have to match what
    // `Rules::statesAt` gives.
    std::string_view name;
    TownLook look;
    Act act;
    // Null for a sky with nothing blowing about, for which `flecks` gives an empty symbol.
    const char* fleck = nullptr;
    /// How far a fleck travels before it fades.
    Point fall{};
};

// A new state also needs an outfit, a seat and a sky in the artwork, each under its lower-case
// name.
constexpr std::array<State, 10> states{{
    {"day", {.colour = colour::orange, .shirt = Shirt::Stripes, .hair = Hair::Spiky}, Act::Wave},
    {"night",
     {.colour = colour::purple, .shirt = Shirt::Spots, .skin = skins::brown, .hairColour = hairs::black},
     Act::Sleep,
     "twinkle"},
    {"hot",
     {.colour = colour::yellow, .skin = skins::dark, .hair = Hair::Curly, .hairColour = hairs::black},
     Act::Hold},
    {"windy",
     {.colour = colour::green, .skin = skins::fair, .hair = Hair::Spiky, .hairColour = hairs::ginger},
     Act::Hold,
     "gust",
     {150, 0}},
    {"cold", {.colour = colour::red, .hat = Hat::Bobble}, Act::Idle, "flake", {-20, 70}},
    {"wet",
     {.colour = colour::yellow,
      .shirt = Shirt::Dress,
      .skin = skins::brown,
      .hair = Hair::Bob,
      .hairColour = hairs::black},
     Act::Idle,
     "drop",
     {-10, 150}},
    {"Summer",
     {.colour = colour::blue,
      .shirt = Shirt::Stripes,
      .skin = skins::brown,
      .hat = Hat::Sun,
      .hatColour = colour::yellow},
     Act::Idle},
    {"Autumn",
     {.colour = colour::orange, .skin = skins::dark, .hair = Hair::Bunches, .hairColour = hairs::black},
     Act::Hold,
     "leaf",
     {-50, 80}},
    {"winter",
     {.colour = colour::purple, .skin = skins::fair, .hat = Hat::Bobble, .hatColour = colour::red},
     Act::Idle,
     "flake",
     {-20, 70}},
    {"easter",
     {.colour = colour::pink, .shirt = Shirt::Dress, .hair = Hair::Bob, .hairColour = hairs::fair},
     Act::Hold,
     "petal",
     {-40, 60}},
}};

struct Layout {
    Point centre;
    /// Where `creature0` rides when the answer is right, from the centre.
    Point seat;
    double seatScale;
    Point done;
};

constexpr Layout twoSeats{{362, 335}, {-152, 0}, 1.12, {660, 455}};
// Quarter turns take (-116, -116) to (116, -116), (116, 116) and (-116, 116), which puts one seat
// in each corner.
constexpr Layout fourSeats{{400, 335}, {-116, -116}, 1, {748, 326}};

// Only the first letter changes, as from `Summer` to `summer`.
std::string lowerCase(std::string_view state) {
    std::string name(state);
    name[0] = static_cast<char>(std::tolower(name[0]));
    return name;
}

// Goes through `Pose` so that points turn the same way as drawn things, clockwise for positive
// degrees. The turn is about the origin, so pass an offset from the wheel's centre, not a place on
// the stage.
Point turnedBy(Point point, double degrees) {
    return Pose().turned(degrees).matrix().map(point);
}

/// Every state in turn: a labelled still, then its reward.
Symbol creature() {
    constexpr int framesEach = Rules::rewardFrames + 2;
    return Symbol().stopAt(1).repeat(states.size(), [](Symbol& self, int i) {
        const State& state = states[i];
        // Frames count from 1, so the third state (i = 2) runs from 2 * framesEach + 1 to 3 *
        // framesEach, right up against the fourth.
        const int still = i * framesEach + 1, end = still + framesEach - 1;
        const std::string outfit = "computing/world-outfits#" + lowerCase(state.name);
        const Pose feet = at(0, 62).scaled(0.92);
        const bool asleep = state.act == Act::Sleep;
        const Acting glad{.eyes = Eyes::Happy, .mouth = asleep ? Mouth::Smile : Mouth::Wide};
        const Symbol waiting = Symbol().place(townsman(state.act, state.look), feet).place(outfit);
        const Symbol pleased = Symbol().place(townsman(state.act, state.look, glad), feet).place(outfit);
        // The seat goes in first and has no hop, so it stays put behind the bouncing rider.
        self.label(still, state.name)
            .place(outfit + "-seat", during(still, end))
            .place(waiting, on(still))
            .place(pleased, during(still + 1, end), hop(still + 1, end - 1, asleep ? 6 : 22, 2))
            .place(asleep ? effects::hearts() : effects::sparkles(100), during(still + 1, end))
            .stopAt(end);
    });
}

Symbol world(int level, const Layout& layout) {
    const int seats = static_cast<int>(Rules::statesAt(level).size());
    const Art rider = creature();
    Symbol wheel;
    // Frame 1 is the wheel unturned and frame n + 1 is n steps on, so a full turn needs one frame
    // more than it has steps.
    wheel.lastFrame(Rules::stepsInTurn + 1)
        .stopAt(1)
        .place("computing/world-wheel#reach")
        .place(level == EASY ? "computing/world-wheel#two-spokes" : "computing/world-wheel#four-spokes",
               spin(Rules::stepsInTurn));
    for (int i = 0; i < seats; ++i) {
        // Moves a rider round without turning it, so it stays upright while the spokes spin. With
        // four seats, rider 1 starts 90 degrees on from `seat`.
        const Move orbit = [=](int frame) {
            return at(turnedBy(layout.seat, 360.0 * i / seats + (frame - 1) * Rules::degreesInStep));
        };
        wheel.place(Symbol().child(numbered("creature", i), rider, at(0, 0).scaled(layout.seatScale)), orbit);
        // Marks the frame on which the wheel has gone i seats round: with four seats, `pos2` is at
        // half of `stepsInTurn`, plus 1. Multiplying before dividing keeps the whole-number
        // division from dropping steps early.
        if (i > 0) wheel.label(i * Rules::stepsInTurn / seats + 1, numbered("pos", i));
    }
    return wheel;
}

/// A few flecks that fall, fade and start again, clear of the wheel.
Symbol flecks(const State& state) {
    constexpr int period = 24, count = 4;
    if (!state.fleck) return {};
    return Symbol().lastFrame(period).repeat(count, [&](Symbol& self, int i) {
        // Starting back by half the sideways travel centres the drift: a gust that goes 150 across
        // runs from 75 left of its column to 75 right of it.
        const Point start = Point{50.0 * i, 30 * jitter(i)} - Point{state.fall.x / 2, 0};
        self.place(std::string("computing/world-wheel#") + state.fleck, Move([=](int frame) {
                       // The four flecks start 0, 18, 36 and 54 frames in, which wrap to 0, 18, 12
                       // and 6, so they are evenly spread in time but do not fall in order from
                       // left to right.
                       const double t = (frame + i * 3 * period / count) % period / static_cast<double>(period);
                       // Fades in over the first fifth and out over the last, which hides the jump
                       // back to the start. At t = 0.1 the strength is 0.5.
                       return at(start + state.fall * t).faded(std::min({1.0, 5 * t, 5 * (1 - t)}));
                   }));
    });
}

/// Drawn for the right of the wheel, with its origin at its bottom left.
Symbol sky(std::string_view name, double height) {
    // The result is used without a test for the end, so `name` must be one of `states`.
    const State& state = *std::ranges::find(states, name, &State::name);
    return Symbol()
        .place(hitArea({0, -height, 780, height}), asMask)
        .place("computing/world-skies#" + lowerCase(name))
        .place(flecks(state), at(225, height == 600 ? -370 : -160));
}

/// Frame 1 to 4 are the skies as they lie after no, one, two and three quarter turns, of which the easy level is only
/// ever given none or two.
Symbol skies(int level, const Layout& layout) {
    const auto names = Rules::statesAt(level);
    const int count = static_cast<int>(names.size());
    Symbol all;
    for (int quarters = 0; quarters < 4; quarters += level == EASY ? 2 : 1) {
        const double x = layout.centre.x + (level == EASY && quarters > 0 ? Rules::easyShift : 0);
        for (int i = 0; i < count; ++i) {
            // These are the same angles as in `world`. After one quarter the first sky of four
            // goes from (-116, -116) to (116, -116), so it is drawn at the upper right.
            const Point seat = turnedBy(layout.seat, 360.0 * i / count + 90 * quarters);
            const bool upper = level != EASY && seat.y < 0;
            // Four skies meet at the wheel's centre: the upper ones are 335 tall and the lower
            // ones 600 - 335 = 265.
            const double height = level == EASY ? 600 : upper ? layout.centre.y : 600 - layout.centre.y;
            // `sky` draws up and to the right from its origin, so upper skies stand on the centre
            // line, lower ones on the bottom of the stage, and those on the left are mirrored.
            all.place(sky(names[i], height), at(x, upper ? height : 600).stretched(seat.x < 0 ? -1 : 1, 1),
                      on(quarters + 1));
        }
        all.place(box({x - 4, 0, 8, 600}, colour::paper), on(quarters + 1));
    }
    if (level != EASY) all.place(box({-300, layout.centre.y - 4, 1400, 8}, colour::paper));
    return all.stopAt(1);
}

Symbol everything() {
    return Symbol().stopAt(1).repeat(3, [](Symbol& self, int level) {
        const Layout& layout = level == EASY ? twoSeats : fourSeats;
        self.child("skies", skies(level, layout), on(level + 1), decor)
            .child("world", world(level, layout), at(layout.centre), on(level + 1))
            .child("doneButton", controls::tickButton(Symbol::of<com::control::BasicButton>()),
                   at(layout.done).scaled(1.15), on(level + 1));
    });
}

Symbol scene() {
    return Symbol::of<Rules>().child("everything", everything());
}

Symbol icon() {
    // The crop lies wholly to the right of x = 0, so flipping it fills the left half.
    const auto half = [](const char* name) {
        return Symbol().place(hitArea({0, -80, 80, 160}), asMask).place(name, at(-48, 112).scaled(0.34));
    };
    return Symbol()
        .place(half("computing/world-skies#day"), at(0, 0).flipped())
        .place(half("computing/world-skies#night"))
        .place("computing/world-wheel#globe", at(0, 26).scaled(0.78));
}

const ActivityEntry entry{"Seasons", scene, icon};

} // namespace
} // namespace art
