// Slide picture: a jumbled painting in a gallery, with a keeper and a visitor looking on.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/things/Effects.h"
#include "com/games/computing/ICT_SlidePicture.h"

#include <cmath>

namespace art {
namespace {

constexpr int side = 3;
// Three tiles a side make a painting 462 across, so subjects are placed within about 231 of its
// middle.
constexpr double tileSize = 154;
constexpr Point middle{400, 328};

/// Something that stands in a painting, in front of its scenery.
struct Subject {
    Art art;
    Pose pose;
};

/// A negative scale mirrors it.
Subject word(const std::string& name, double x, double y, double scale = 1) {
    // Only the width takes the sign: -0.9 gives (-0.9, 0.9), which faces the other way but stays
    // the right way up.
    return {"things/words/" + name, at(x, y).stretched(scale, std::abs(scale))};
}

Symbol painting(const std::string& name, std::initializer_list<Subject> subjects) {
    Symbol whole;
    whole.place("computing/slide-pictures/" + name);
    // Later subjects cover earlier ones.
    for (const Subject& subject : subjects) whole.place(subject.art, subject.pose);
    return whole;
}

/// In each, something large runs across the cuts, and every tile has something of its own.
std::vector<Art> paintings() {
    // The order fixes each painting's number, used by `puzzle` for its frame and its tile names,
    // and `icon` takes the first. A new painting at the end leaves the others as they are.
    const cast::Acting beaming{.mouth = Mouth::Wide};
    return {
        painting("beach", {word("sun", 160, -160),
                           word("boat", 168, -22, 0.8),
                           {cast::dog(Act::Still, beaming), at(0, 180).scaled(1.45)},
                           word("ball", 160, 160, 0.9),
                           word("shell", -124, 200, 0.42)}),
        painting("armchair", {word("clock", 165, -165, 0.8),
                              {cast::cat(Act::Still), at(0, 128).scaled(1.35)},
                              word("wool", 168, 178, 0.75),
                              word("rat", -160, 190, 0.8)}),
        painting("party",
                 {{cast::monster(Act::Still, {}, beaming), at(0, 190).scaled(1.55)}, word("jelly", -168, 170, 0.85)}),
        painting("space", {word("moon", -160, -160, 0.95)}),
        painting("octopus", {word("fish", -162, -160, -0.9), word("shell", 178, 192, 0.55)}),
        painting("balloon", {word("sun", -170, -170, 0.85), word("bee", 176, 16, 0.7), word("roof", -160, 160, 0.8),
                             word("sheep", 160, 180, 0.75)}),
        painting("farm", {word("sun", 170, -170, 0.85), word("pig", -135, 160, -1.3), word("hen", 165, 160, 1.05),
                          word("bull", 0, 50, 1.15), word("chick", 30, 190, 0.55)}),
        painting("snowman",
                 {{cast::bird(Act::Still, colour::red, {.shadow = false}), at(178, -42).scaled(0.75).flipped()},
                  word("fox", -165, 165, 0.95)}),
        painting("castle", {word("duck", -160, 192, 0.65), word("frog", 165, 185, 0.65)}),
        painting("owl", {word("moon", 165, -165, 0.9), word("bat", -150, -170, 0.85), word("snail", 165, 100, 0.7)}),
    };
}

// Counts along the rows from the top left, relative to the middle of the painting: tile 0 is at
// (-154, -154), tile 4 at (0, 0) and tile 8 at (154, 154).
constexpr Point home(int tile) {
    return {spread(tile % side, side, tileSize, 0), spread(tile / side, side, tileSize, 0)};
}

// The whole painting is shifted back by the tile's home, so that the right piece comes under the
// mask. Tile 8 shifts it by (-154, -154), and placing the tile at (154, 154) puts that piece where
// it belongs. The last hit area lies over the rest, so the tile is taken hold of as a plain square
// whatever is painted on it.
Symbol tile(const Art& whole, int number) {
    return Symbol()
        .place(hitArea(tileSize, tileSize), asMask)
        .place(whole, at(home(number) * -1), decor)
        .place("computing/gallery#tile-edge", decor)
        .place(hitArea(tileSize, tileSize));
}

Symbol puzzle() {
    const std::vector<Art> all = paintings();
    return Symbol::of<com::common::SliderPuzzle>().repeat(static_cast<int>(all.size()), [&](Symbol& self, int k) {
        // Lays out the solved picture, with a full set of nine tiles for each painting on that
        // painting's frame. The names join both numbers, as in `p0_tile8`, and must stay unique,
        // since the tiles of every painting live in the one symbol.
        for (int n = 0; n < side * side; ++n) {
            self.child(numbered("p", k) + numbered("_tile", n), tile(all[k], n), at(home(n)), on(k + 1));
        }
    });
}

Symbol visitors() {
    // `right` is where the celebration starts and `end` where it halts. The other times count from
    // `right`, so they move with it: the second confetti comes on frame 4, and the sparkles with
    // their sound on frame 13.
    constexpr int right = 2, end = 24;
    constexpr cast::TownLook keeper{.colour = colour::blue,
                                    .skin = cast::skins::brown,
                                    .hairColour = cast::hairs::grey,
                                    .face = cast::Face::Moustache,
                                    .hat = cast::Hat::Cap,
                                    .hatColour = colour::blue};
    constexpr cast::MonsterLook little{.colour = colour::green, .kin = Kin::Little};
    // Shared by the waiting and the celebrating figures, so that neither shifts when the frame
    // changes.
    constexpr Pose left = at(72, 492).scaled(1.25), other = at(728, 492).scaled(1.05);
    return Symbol()
        .stopAt(1)
        .label(right, "right")
        .place(cast::townsman(Act::Idle, keeper, {.mouth = Mouth::Oh}), left, on(1))
        .place(cast::monster(Act::Idle, little), other, on(1))
        .place(cast::townsman(Act::Dance, keeper), left, from(right))
        .place(cast::monster(Act::Cheer, little), other, from(right))
        .place(effects::confetti(), at(72, 340), from(right))
        .place(effects::confetti(), at(728, 340), from(right + 2))
        .place(effects::sparkles(240), at(middle), from(right + 11))
        .sound(right, "Applause")
        .sound(right + 11, "Sparkle")
        .stopAt(end);
}

Symbol scene() {
    // The order is from back to front: the tiles lie over the frame, and the onlookers over both.
    return Symbol::of<com::games::ICT_SlidePicture>()
        .place("computing/gallery#hall", decor)
        .place("computing/gallery#frame", at(middle), decor)
        .child("puzzle", puzzle(), at(middle))
        .child("visitors", visitors(), decor);
}

Symbol icon() {
    const Art whole = paintings().front();
    Symbol board;
    board.place("computing/gallery#frame");
    // The last cell is empty, and its neighbour is on the way into it.
    for (int n = 0; n < side * side - 1; ++n) {
        // Tile 7 is the one left of the empty cell 8, and 60 of its 154 takes it somewhat over a
        // third of the way in.
        board.place(tile(whole, n), at(home(n)).moved(n == 7 ? 60 : 0, 0));
    }
    // The board is built at full size and shrunk as one, so the same tiles and homes serve here as
    // in the puzzle.
    return Symbol().place(box(iconArea, 0xC2607F)).place(board, at(0, 0).scaled(0.3));
}

const ActivityEntry entry{"SlidePicture", scene, icon};

} // namespace
} // namespace art
