// Digging instructions: the cat naps under one of the sand heaps on a beach, and the dog digs it out.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/controls/Controls.h"
#include "art/things/Effects.h"
#include "com/games/computing/ICT_DiggingInstructions.h"

namespace art {
namespace {

using Rules = com::games::ICT_DiggingInstructions;

constexpr Colour sand = 0xF0C377;
constexpr double dogScale = 0.44;
/// How far below the dog's origin its feet are.
constexpr double dogFeet = 46;
// Shared by the waking cat, its rewards and the icon, so that the cat keeps its size from one to
// the next.
constexpr double catScale = 0.52;

Art part(const std::string& name) {
    return "computing/sand-heaps#" + name;
}

// Columns count from 1 and are 80 apart; rows are 66 apart, with row 1 at y 138. These steps equal
// the hit area in tile(), so neighbouring tiles meet without gap or overlap.
Point centreOf(Rules::Tile tile) {
    return {spread(tile.column - 1, Rules::columns, 80), 72.0 + 66 * tile.row};
}

/// The cat's head comes up out of the hole, still asleep, and wakes with a start.
Symbol waking() {
    // The mask ends at y 16, which hides the part of the cat still in the hole. It belongs to this
    // symbol alone, so the rewards, placed outside it, can leap clear without being cut off.
    const Pose sunk = at(0, 58).scaled(catScale);
    const Move rise = arrive(1, 6, {0, 56});
    return Symbol()
        .place(hitArea({-90, -140, 180, 156}), asMask)
        .place(cast::cat(Act::Still, {.eyes = Eyes::Closed, .shadow = false}), sunk, during(1, 9), rise)
        .place(cast::cat(Act::Surprised, {.shadow = false}), sunk, during(10, Rules::awakeFrame),
               slide(10, 13, {0, -20}))
        .stopAt(Rules::awakeFrame);
}

/// Each reward begins with a leap out of the hole.
void addReward(Symbol& cat, int number, const Art& act, const Art& effect, const char* sound) {
    // A reward starts on the frame after the previous one ends, and the first starts after
    // awakeFrame. Reward 2, for example, runs from rewardEnds[0] + 1 to rewardEnds[1]. The ends
    // must therefore rise, and a reward must be at least 7 frames long to hold its leap and
    // landing.
    const int first = (number == 1 ? Rules::awakeFrame : Rules::rewardEnds[number - 2]) + 1;
    const int last = Rules::rewardEnds[number - 1];
    cat.label(first, numbered("reward", number))
        .place(act, at(0, 14).scaled(catScale), during(first, last), fly(first, first + 6, {14, 6}, 44),
               grow(first, first + 6, 1.15), squash(first + 6))
        .place(effect, at(14, -70), during(first + 4, last))
        .sound(first, "Boing")
        .sound(first + 6, sound)
        .stopAt(last);
}

Symbol cat() {
    Symbol cat;
    // Nothing is placed on frame 1, so the cat stays unseen until it is played.
    cat.stopAt(1).place(waking(), during(2, Rules::awakeFrame)).sound(10, "Miaow");
    addReward(cat, 1, cast::cat(Act::Dance, {.hat = cast::hat(cast::Hat::Sun, colour::pink)}), effects::confetti(160),
              "BeachDance");
    addReward(cat, 2, cast::cat(Act::Wave, {.eyes = Eyes::Happy}), effects::hearts(), "Giggle");
    addReward(cat, 3, cast::cat(Act::Cheer), effects::sparkles(), "TaDa");
    return cat;
}

/// A cat on the right of the field leaps the other way.
Symbol item() {
    // One cat serves both sides under one name, on different frames, so the same lookup finds it
    // whichever side is showing. Flipping turns its leap of 14 to the right into one to the left.
    const Symbol hider = cat();
    return Symbol()
        .stopAt(1)
        .child("cat_mc", hider, on(Rules::leftItemFrame), hidden)
        .child("cat_mc", hider, Pose{}.flipped(), on(Rules::rightItemFrame), hidden);
}

/// The heaps differ a little in shape and shade, so that the field reads as a beach rather than a chart. The plain
/// round heap comes most often, and the one with a shell least.
constexpr int heapKinds = 4;
// A shape's share of the eight entries is its chance: 3 in 8 for shape 0, 1 in 8 for shape 1 and 2
// in 8 for shapes 2 and 3. Entries must stay below heapKinds, since they index the tiles built in
// scene().
constexpr std::array heapShapes{0, 2, 3, 0, 1, 2, 0, 3};
constexpr std::array<Colour, 3> heapSands{0xF3C77C, 0xEDBB6C, 0xF7D28F};

// The heap starts to shrink on frame 2, in a splash of sand, and the hole opens on frame 3 while
// the heap is still going, so that bare ground does not show between them.
Symbol tile(int shape, Colour shade) {
    return Symbol()
        .stopAt(1)
        .place(hitArea(80, 66))
        .child("glow", part("glow"), hidden)
        .place(part("hole"), at(0, 8), from(3), popIn(3))
        .place(picture(numbered("computing/sand-heaps#heap", shape), shade), at(0, 22), during(1, 4), popOut(2))
        .place(effects::splash(sand, 60), from(2))
        .child("item_mc", item())
        .stopAt(Rules::dugFrame);
}

Symbol dog() {
    // The lean of each direction's run, from left round by way of down.
    constexpr std::array<double, 8> leans{0, -14, 0, 14, 0, -14, 0, 14};
    // Eight directions of two frames each fill frames 2 to 17, so digging starts at 18. Adding a
    // lean moves the later labels along with it.
    constexpr int dig = 2 + 2 * leans.size();
    constexpr int done = dig + Rules::digLoopFrames + 1;
    const Pose standing = at(0, dogFeet).scaled(dogScale);
    // A day at the seaside: the dog has its sun hat on.
    const cast::Acting dressed{.hat = cast::hat(cast::Hat::Sun, colour::red)};
    const Art runs = cast::dog(Act::Run, dressed), bounds = cast::dog(Act::Hop, dressed);
    return Symbol()
        .label(1, "still2")
        .stopAt(1)
        .place(cast::dog(Act::Idle, dressed), standing, on(1))
        .repeat(leans.size(),
                [&](Symbol& self, int i) {
                    // walk1 is on frames 2 and 3, walk2 on 4 and 5, and so on up to walk8 on 16
                    // and 17.
                    const int first = 2 + 2 * i;
                    // The three headings with a leftward part, numbers 0, 1 and 7, use the flipped
                    // dog. Straight down and straight up, numbers 2 and 6, have no side to face
                    // and use the hop instead of the run.
                    const Pose facing = (i < 2 || i == 7 ? standing.flipped() : standing).turned(leans[i]);
                    self.label(first, numbered("walk", i + 1))
                        .place(i % 4 == 2 ? bounds : runs, facing, during(first, first + 1),
                               slide(first, first + 1, {0, -2}));
                })
        .label(dig, "dig3")
        .place(cast::dog(Act::Rummage, dressed), standing, during(dig, done - 1))
        .place(effects::splash(sand, 70), at(0, dogFeet), during(dig, done - 1))
        .label(done, "still3")
        .place(once(6, cast::dog(Act::Cheer, dressed), standing, fly(1, 6, {-84, 28}, 26)), on(done));
}

Symbol card() {
    // Frames 1 to 4 show the four directions on a white card, and 5 to 8 repeat them in green with
    // a tick. Adding 4 to a frame thus marks its step as done: frame 5 turns the arrow by 540
    // degrees, the same as the 180 of frame 1.
    constexpr int directions = 4;
    return Symbol()
        .stopAt(1)
        .place(picture("computing/sand-heaps#card", colour::paper), during(1, directions))
        .place(picture("computing/sand-heaps#card", colour::lighter(colour::green, 0.65)), from(directions + 1))
        .child("step_num", Symbol().child("step_count", controls::numeral(""), controls::numeralCentre()), at(-27, 0))
        .repeat(2 * directions,
                [](Symbol& self, int i) { self.place(part("arrow"), at(20, 0).turned(180 + 90 * i), on(i + 1)); })
        .place(part("ticked"), at(42, -34), from(directions + 1));
}

Symbol scene() {
    Symbol beach = Symbol::of<Rules>();
    beach.place(part("beach"), decor)
        .place(bobbing(part("boat"), 2, 36), at(500, 78), decor)
        .place(swaying(part("crab"), 6, 16), at(738, 400), decor)
        .place(part("mat"), at(centreOf(Rules::start)), decor);
    // The twelve combinations of shape and shade are built once and shared by the tiles. Shades
    // vary fastest, so a tile's index is shape times the number of shades, plus shade.
    std::vector<Art> plots;
    for (int shape = 0; shape < heapKinds; ++shape)
        for (const Colour shade : heapSands) plots.push_back(tile(shape, shade));
    const Art directionCard = card();
    // Takes jitter as lying between -1 and 1 and spreads it over 0 to count - 1. With a count of
    // 8, 0.5 gives 6; exactly 1 would give 8, which min brings back to 7.
    const auto pick = [](int index, int salt, int count) {
        return std::min(count - 1, static_cast<int>((jitter(index, salt) + 1) / 2 * count));
    };
    // `index` runs on from row to row, so tiles in the same column of different rows draw
    // different values.
    for (int row = 1, index = 0; row <= Rules::rows; ++row)
        for (int column = 1; column <= Rules::columns; ++column, ++index) {
            // Different salts keep the choice of shade from following the choice of shape.
            const int shape = heapShapes.at(pick(index, 7, std::ssize(heapShapes)));
            const int shade = pick(index, 8, std::ssize(heapSands));
            beach.child(Rules::nameOf({column, row}), plots[shape * heapSands.size() + shade],
                        at(centreOf({column, row})));
        }
    // Added after the tiles, so that the dog runs in front of the heaps. Its feet are 46 below its
    // origin, so moving it by 26 - 46 = -20 sets them 26 below the centre of the tile.
    return beach.child("dog_mc", dog(), at(centreOf(Rules::start)).moved(0, 26 - dogFeet), decor)
        .repeat(3, [&](Symbol& self, int i) {
            self.child(numbered("button", i + 1), directionCard, at(spread(i, 3, 116, 392), 553), decor);
        });
}

Symbol icon() {
    // The cat is cut off by the same mask as in waking(), so that it seems to look out of the
    // hole.
    return Symbol()
        .place(part("beach"), at(-320, -100).scaled(0.8))
        .place(cast::dog(Act::Still, {.hat = cast::hat(cast::Hat::Sun, colour::red)}), at(-36, 40).scaled(0.48))
        .place(part("hole"), at(30, 54).scaled(1.2))
        .place(Symbol()
                   .place(hitArea({-90, -140, 180, 156}), asMask)
                   .place(cast::cat(Act::Still, {.shadow = false}), at(0, 52).scaled(catScale)),
               at(30, 46));
}

// scene and icon are private to this file, so this entry is what makes them reachable from
// elsewhere.
const ActivityEntry entry{"DiggingInstructions", scene, icon};

} // namespace
} // namespace art
