// Island numerals: penguins on four islands in a warm sea, and the numeral on the cat's hot-air balloon.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/controls/Controls.h"
#include "art/things/Effects.h"
#include "com/games/numeracy/NUM_IslandNumerals.h"
#include "com/tools/CustomMovieClip.h"

namespace art {
namespace {

using Rules = com::games::NUM_IslandNumerals;
using com::tools::CustomMovieClip;
using com::ui::elements::CustomClickable;

struct Island {
    Point centre;
    Colour colour;

    /// 1 on the left of the sea and -1 on the right.
    constexpr double inwards() const { return centre.x < 400 ? 1 : -1; }
};
// The order is upper left, upper right, lower left, lower right. The index of an island here also
// ends the names of its children in the scene, so reordering moves those names to other places.
constexpr std::array<Island, Rules::islandCount> islands{
    {{{180, 194}, 0x8EDB8A}, {{620, 194}, 0xFFDD55}, {{192, 406}, 0xC7A8F2}, {{608, 406}, 0xFFB273}}};

// Both dances have this length. As ranges include their last frame, the jig ends on waddle - 1 and
// the waddle on end, which is waddle + 23.
constexpr int danceFrames = 24;
constexpr int jig = Rules::standingFrame + 1;
constexpr int waddle = jig + danceFrames;
constexpr int end = waddle + danceFrames - 1;

Art part(const std::string& name) {
    return "numeracy/islands#" + name;
}

// Frames up to standingFrame hold the bird at rest, and the two dances follow as labelled
// segments, so a caller can play one by its label.
Symbol penguin(int index) {
    constexpr int blinkEvery = 72;
    // The blink fills the last two of 72 frames. Each penguin begins this loop 29 frames after the
    // one before it, at 1, 30 and 59 for the first three, so that neighbours don't blink together.
    const Symbol standing = Symbol().place(part("penguin")).place(part("blink"), during(blinkEvery - 1, blinkEvery));
    const Art dancing = flipbook({part("dancer-up"), part("dancer-down")}, 2);
    return Symbol::of<CustomMovieClip>()
        .place(standing, startingAt(1 + index * 29), during(1, Rules::standingFrame))
        .segment(jig, waddle - 1, "correct1")
        .place(dancing, during(jig, waddle - 1), hop(jig, waddle - 1, 14, 3))
        .segment(waddle, end, "correct2")
        .place(dancing, during(waddle, end), [](int frame) {
            // One wave drives both the sidestep and the tilt, so they peak together: a lean of 1
            // gives 5 units and 16 degrees.
            const double lean = wave(frame - waddle + 1, 8);
            return at(5 * lean, 0).turned(16 * lean);
        });
}

/// Rows of places, far enough apart for every penguin to be seen whole.
Symbol group(std::initializer_list<int> rows, Point spacing, double size) {
    constexpr double frontRow = 64;
    Symbol group = Symbol::of<CustomClickable>();
    int index = 0;
    // Works back from the front row, which stays at 64 however many rows there are. Three rows 56
    // apart stand at -48, 8 and 64, and four rows 41 apart at -59, -18, 23 and 64.
    double y = frontRow - spacing.y * (static_cast<double>(rows.size()) - 1);
    for (int length : rows) {
        // The index runs on from row to row, so the names have no gaps or repeats: rows of 3, 3
        // and 3 give item0 to item8.
        for (int i = 0; i < length; ++i, ++index)
            group.child(numbered("item", index), penguin(index), at(spread(i, length, spacing.x, 0), y).scaled(size));
        y += spacing.y;
    }
    return group;
}

Symbol smoke() {
    // Frame 1 is empty and holds the clip still, so no smoke shows until the clip is played.
    return Symbol::of<CustomMovieClip>().stopAt(1).place(effects::puff(1.3), during(2, 8));
}

// Below the two-digit frame, the frame number is the number shown. On that frame two separate
// digits take over, drawn at 60 instead of 76 to fit side by side, with a second puff of smoke for
// the wider numeral.
Symbol display() {
    constexpr int pair = Rules::twoDigitFrame;
    std::vector<Art> digits;
    // Starts from 0, so digit d is on frame d + 1 of its child.
    for (int digit = 0; digit <= 9; ++digit) digits.push_back(controls::numeral(std::to_string(digit), 60));
    return Symbol()
        .stopAt(1)
        .place(part("roundel"))
        .repeat(pair - 1,
                [](Symbol& self, int i) {
                    self.place(controls::numeral(std::to_string(i + 1), 76), controls::numeralCentre(76), on(i + 1));
                })
        .child("digit0", choices(digits), controls::numeralCentre(60).moved(-17, 0), on(pair))
        .child("digit1", choices(digits), controls::numeralCentre(60).moved(17, 0), on(pair))
        .child("smoke", smoke(), at(-8, 10))
        .child("smokeExtra", smoke(), at(24, 10), on(pair));
}

Art land(const Island& island) {
    return picture("numeracy/islands#island", island.colour);
}

Symbol scene() {
    // Groups of 9 and of 24 penguins. The bigger group is packed closer and drawn smaller to fit
    // the same island.
    const Art few = group({3, 3, 3}, {80, 56}, 1.25);
    const Art many = group({5, 7, 7, 5}, {42, 41}, 0.94);
    const Pose balloon = at(400, 128);
    Symbol scene = Symbol::of<Rules>();
    // The frame chooses the size of the groups: 9 to an island on frame 1, and 24 on frame 2.
    scene.stopAt(1).place(part("sea"), decor);
    for (int i = 0; i < Rules::islandCount; ++i) {
        // Only the land is mirrored on the right of the sea. The penguins use the plain centre, so
        // their places are the same on all four islands.
        const Pose centre = at(islands[i].centre);
        scene
            .child(numbered("island", i), Symbol::of<CustomClickable>().place(land(islands[i])),
                   centre.stretched(islands[i].inwards(), 1))
            .child(numbered("creatures9_", i), few, centre, on(1))
            .child(numbered("creatures24_", i), many, centre, on(2));
    }
    // The cat goes in before the balloon, whose picture then covers part of it, and the display
    // comes last to lie on top.
    scene.place(bobbing(part("whale"), 3, 36), at(400, 574), decor)
        .place(cast::cat(Act::Wave, {.shadow = false}), balloon.moved(0, 156).scaled(0.38), decor)
        .place(part("balloon"), balloon, decor)
        .child("digitDisplay", display(), balloon, decor);
    // At a bottom corner of the island, clear of every place where a penguin may stand: the corner towards the middle
    // of the sea on the lower islands, and the outer one on the upper islands, whose inner corners the balloon takes.
    for (int i = 0; i < Rules::islandCount; ++i) {
        const bool upper = islands[i].centre.y < 300;
        // The upper left island at 180 puts its display at 40, and the lower left one at 192 puts
        // it at 332. The right-hand islands mirror this, at 760 and 468.
        const double across = (upper ? -1 : 1) * islands[i].inwards() * 140;
        scene.child(numbered("digitDisplay", i), display(), at(islands[i].centre).moved(across, 70).scaled(0.8), decor);
    }
    return scene;
}

// Three penguins under a 3, so count and numeral must change together. The roundel and the numeral
// share the offset (14, -40), which keeps one centred on the other.
Symbol icon() {
    return Symbol()
        .place(part("sea"), at(-160, -84).scaled(0.4))
        .place(land(islands[0]), at(0, 32).scaled(0.44))
        .repeat(3, [](Symbol& self, int i) { self.place(part("penguin"), at(spread(i, 3, 42, 0), 52).scaled(1.05)); })
        .place(part("roundel"), at(14, -40).scaled(0.7))
        .place(controls::numeral("3", 52), controls::numeralCentre(52).moved(14, -40));
}

// The scene and the icon have internal linkage and are reached only through this entry.
const ActivityEntry entry{"IslandNumerals", scene, icon};

} // namespace
} // namespace art
