// Worms total: two rock pools on the shore at low tide.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/controls/Controls.h"
#include "art/numeracy/Paddlers.h"
#include "art/things/Effects.h"
#include "com/control/BasicButton.h"
#include "com/games/numeracy/NUM_WormsTotal.h"

namespace art {
namespace {

using Rules = com::games::NUM_WormsTotal;

constexpr std::array<Point, 2> pools{{{200, 366}, {600, 366}}};
constexpr int cheer = 2;

/// In staggered rows, from the middle of a pool.
std::vector<Point> wormPlaces() {
    // Gives 15 places, in rows from -68 to 118. The scene reads them with at(), so
    // Rules::placesInPool must not exceed 15.
    constexpr std::array inRow{3, 4, 5, 3};
    std::vector<Point> places;
    for (int row = 0; row < std::ssize(inRow); ++row)
        for (int i = 0; i < inRow[row]; ++i) places.push_back({spread(i, inRow[row], 67, 0), -68.0 + 62 * row});
    return places;
}

/// Still, until "cheer" sends it leaping out of the water.
Symbol body(int pose, int delay) {
    // With a delay of 2, the joyful worm shows from frame 2, leaps from 4 to 11 and stops on 19.
    // The splash starts on 10, a frame ahead of the landing.
    const int leap = cheer + delay, landing = leap + 7;
    return Symbol()
        .stopAt(1)
        .label(cheer, "cheer")
        .stopAt(landing + 8)
        .place(paddlers::splash(), from(landing - 1))
        .place(paddlers::worm(pose), on(1))
        .place(paddlers::worm(pose, paddlers::Mood::Joyful), from(cheer), hop(leap, landing, 38));
}

// Each of the two frames holds a body in its own pose, under the same name. The index modulo 3
// delays the leap by 0, 1 or 2 frames, so that neighbours do not jump as one.
Symbol worm(int index) {
    return Symbol().stopAt(1).place(paddlers::ripple()).repeat(2, [&](Symbol& self, int pose) {
        self.child("body", body(pose, index % 3), on(pose + 1));
    });
}

// The sparkles and the sound sit on the cheer frame itself, where the clip stops. The scene scales
// the dog by 0.62, which brings the sparkle radius of 200 down to 124.
Symbol beachDog() {
    const cast::Acting inSunHat{.hat = cast::hat(cast::Hat::Sun, colour::red)};
    return Symbol()
        .stopAt(1)
        .label(cheer, "cheer")
        .stopAt(cheer)
        .place(cast::dog(Act::Idle, inSunHat), on(1))
        .place(cast::dog(Act::Cheer, inSunHat), on(cheer))
        .place(effects::sparkles(200), at(0, -150), on(cheer))
        .sound(cheer, "WormsLeap");
}

Symbol scene() {
    const Symbol answers = Symbol().repeat(7, [](Symbol& self, int i) {
        self.child(numbered("answer_", i), controls::numberTile(Symbol::of<com::control::BasicButton>()),
                   at(spread(i, 7, 98, 0), 0));
    });
    const std::vector<Point> places = wormPlaces();
    Symbol shore = Symbol::of<Rules>().place("numeracy/rock-pools#shore", decor);
    // Both pools use the same places: the second pool's picture is mirrored, but not its worms.
    for (int pool = 0; pool < std::ssize(pools); ++pool) {
        shore.place("numeracy/rock-pools#pool", at(pools[pool]).stretched(pool == 0 ? 1 : -1, 1), decor);
        for (int i = 0; i < Rules::placesInPool; ++i)
            shore.child(numbered(numbered("worms", pool) + "_", i), worm(i), at(pools[pool] + places.at(i)), decor);
    }
    return shore.child("beachDog", beachDog(), at(400, 592).scaled(0.62), decor)
        .child("answers", answers, at(400, 122));
}

// The second worm is flipped so that the pair face each other.
Symbol icon() {
    return Symbol()
        .place("numeracy/rock-pools#shore", at(-330, -90).scaled(0.4))
        .place("numeracy/rock-pools#pool", at(0, 34).stretched(0.44, 0.3))
        .place(paddlers::worm(0), at(-29, 44).scaled(0.92))
        .place(paddlers::worm(1), at(30, 46).scaled(0.92).flipped());
}

const ActivityEntry entry{"WormsTotal", scene, icon};

} // namespace
} // namespace art
