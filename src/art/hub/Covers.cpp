// The covers that hide a change of activity. Each shows nothing on frame 1 and hides the widest screen on its last.
#include "art/Catalogue.h"
#include "com/hub/CoverDealer.h"

#include <cmath>

namespace art {
namespace {

using namespace colour;
using com::hub::CoverDealer;

// Several covers below use plain numbers that end on frame 10, among them bricks, pencils, quilt,
// jigsaw and awning. A smaller value here would cut them off before they have closed.
constexpr int closed = CoverDealer::frames;
constexpr Rect coveredArea = widestArea.grown(10);
constexpr Point middle = designArea.centre();

// Wraps round the palette, so a caller may pass a running count of any length. It must not be
// negative.
Colour brightColour(int index) {
    return bright[index % bright.size()];
}

/// Fills the gaps between loose pieces as the last of them arrive.
Symbol backedWith(Colour colour) {
    // The fade starts a frame before the box appears, so the box is already partly visible when it
    // comes on, and it is solid one frame before the cover closes.
    return Symbol().place(box(coveredArea, colour), from(closed - 3), fadeIn(closed - 4, closed - 1));
}

// `index` runs on through the whole grid, row by row, while `column` starts again at 0 in each
// row. Covers use the first to scatter colours and start frames, and the other two for patterns
// that must line up.
struct Cell {
    int index, column, row;
    Point centre;
};

/// Calls `step` for each cell of a grid over the covered area. With `staggered`, odd rows have one more, as in a wall.
void tile(int columns, int rows, bool staggered, const std::function<void(const Cell&)>& step) {
    // The width comes from `columns` even in a longer row, so the extra cell does not squeeze the
    // others. With 7 columns an odd row holds 8 cells of the same width and overhangs by half a
    // cell at each end.
    const double width = coveredArea.width / columns;
    int index = 0;
    for (int row = 0; row < rows; ++row) {
        // The condition adds 1 or 0. A staggered grid of 7 by 3 therefore has 7 + 8 + 7 = 22
        // cells, numbered 0 to 21.
        const int across = columns + (staggered && row % 2 == 1);
        for (int column = 0; column < across; ++column)
            step({index++,
                  column,
                  row,
                  {spread(column, across, width), spread(row, rows, coveredArea.height / rows, middle.y)}});
    }
}

// Shifting cells opens gaps between them, so each cover that uses this also lays a backing.
Pose loosely(const Cell& cell) {
    return at(cell.centre).moved(24 * jitter(cell.index, 1), 20 * jitter(cell.index, 2));
}

/// The frame on which a piece starts, from 2 at `origin` to `latest` at the far side.
int rippleFrom(Point origin, const Cell& cell, int latest) {
    // From the middle, reach is 720. With `latest` 7, a cell 360 away starts on 2 + 6 * 360 / 720
    // = 5, and one 600 away on 7. The minimum holds anything further off at `latest`, so that it
    // still has time to open.
    const double reach = distance(origin, middle) + 720;
    return std::min(latest, 2 + static_cast<int>((latest - 1) * distance(origin, cell.centre) / reach));
}

Symbol ribbons() {
    return Symbol().repeat(6, [](Symbol& cover, int i) {
        constexpr Colour rainbow[] = {red, orange, yellow, green, blue, purple};
        // Even ribbons come from the left and odd ones, mirrored, from the right. They start in
        // pairs on frames 1, 2 and 3, and the last pair lands exactly on the closing frame.
        const double way = i % 2 == 0 ? 1 : -1;
        cover.place(picture("hub/covers/ribbons#ribbon", rainbow[i]),
                    at(400 + way * 780, 20 + 106 * i).stretched(way, 1),
                    arrive(1 + i / 2, closed - 2 + i / 2, {-way * 1540, 0}, Ease::Linear));
    });
}

Symbol balloons() {
    Symbol cover = backedWith(0xCDEEFC);
    tile(7, 3, true, [&](const Cell& cell) {
        cover.place(picture("hub/covers/balloons#balloon", brightColour(3 * cell.index)), loosely(cell),
                    arrive(1 + cell.index % 3, closed, {0, 720}));
    });
    return cover;
}

Symbol flowers() {
    Symbol cover = backedWith(0x80CC6C);
    tile(6, 3, true, [&](const Cell& cell) {
        constexpr Colour petals[] = {pink, paper, 0xB995F0, orange, 0xFF7C82};
        cover.place(picture("hub/covers/flowers#flower", petals[cell.index % 5]), loosely(cell),
                    popIn(rippleFrom(middle, cell, 7)));
    });
    return cover;
}

Symbol icing() {
    // The chocolate leads by two frames and comes to rest 175 lower than the icing, which is
    // placed second and so lies over it.
    return Symbol()
        .place("hub/covers/icing#chocolate", at(-320, 645), arrive(1, closed - 1, {0, -800}, Ease::Linear))
        .place("hub/covers/icing#icing", at(-320, 470), arrive(3, closed, {0, -640}, Ease::Linear));
}

Symbol rocket() {
    return Symbol().place("hub/covers/space#night", at(1120, 0), arrive(1, closed, {-1700, 0}, Ease::Linear));
}

Symbol bubbles() {
    Symbol cover = backedWith(blue);
    tile(7, 3, true, [&](const Cell& cell) {
        constexpr Colour films[] = {0xA5DDFB, 0xCFBAF2, 0xB4E8CE, 0xFFD3E0};
        // Multiplying by 3 before taking the remainder keeps neighbours from starting in sequence:
        // cells 0 to 4 start on frames 2, 5, 3, 6 and 4.
        const int first = 2 + cell.index * 3 % 5;
        cover.place(picture("hub/covers/bubbles#bubble", films[cell.index % 4]),
                    loosely(cell).scaled(cell.index % 3 == 0 ? 0.7 : 1), popIn(first), arrive(first, closed, {0, 140}));
    });
    return cover;
}

Symbol bricks() {
    Symbol cover;
    tile(5, 4, true, [&](const Cell& cell) {
        // The wall rises from the bottom: row 3 starts on frame 1 and row 0 on frame 7. Above the
        // bottom row, odd columns start a frame earlier; the bottom row is left out because it
        // would start on frame 0.
        const int first = 1 + 2 * (3 - cell.row) - (cell.row < 3 ? cell.column % 2 : 0);
        // Taking the brick's own height off the offset makes every brick drop from y = -90,
        // whatever its row. The slight enlargement makes neighbours overlap, as there is no
        // backing to hide a seam.
        cover.place(picture("hub/covers/bricks#brick", brightColour(cell.column + 3 * cell.row)),
                    at(cell.centre).scaled(1.04), arrive(first, first + 3, {0, -cell.centre.y - 90}, Ease::In));
    });
    return cover;
}

Symbol present() {
    // The order is that of wrapping: paper closes from above and below by frame 6, the ribbon
    // crosses over it by frame 8, and the bow opens on top from frame 7.
    return Symbol()
        .place("hub/covers/present#paper", at(middle), arrive(1, 6, {0, -310}, Ease::InOut))
        .place("hub/covers/present#paper", at(middle).turned(180), arrive(1, 6, {0, 310}, Ease::InOut))
        .place("hub/covers/present#ribbon", at(middle), arrive(4, 8, {-1430, 0}))
        .place("hub/covers/present#bow", at(110, 300).scaled(0.8), popIn(7));
}

Symbol pencils() {
    return Symbol().repeat(12, [](Symbol& cover, int i) {
        const double way = i % 2 == 0 ? 1 : -1;
        // The middle pencils go first. For i = 5 and 6 the division gives 0 and the start is frame
        // 1; for i = 0 and 11 it gives 3 and the start is frame 4, which ends on 10.
        const int first = 1 + std::abs(2 * i - 11) / 3;
        // Even pencils rise from below and odd ones, turned upside down by the negative stretch,
        // come from above.
        cover.place(picture("hub/covers/pencils#pencil", brightColour(i)),
                    at(spread(i, 12, 118), middle.y - way * 310).stretched(1, way),
                    arrive(first, first + 6, {0, way * 770}, Ease::InOut));
    });
}

Symbol sunburst() {
    return Symbol().repeat(4, [](Symbol& cover, int i) {
        // Clockwise from the top left. Each sign pair both mirrors the one quarter picture and
        // sets the side from which it slides in, so the two cannot disagree.
        constexpr Point corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        const auto [across, down] = corners[i];
        cover.place("hub/covers/sunburst#quarter", at(middle).stretched(across, down),
                    arrive(1 + i, closed - 3 + i, {710 * across, 310 * down}, Ease::InOut));
    });
}

Symbol quilt() {
    Symbol cover;
    tile(7, 3, false, [&](const Cell& cell) {
        constexpr const char* patches[] = {"hub/covers/quilt#heart", "hub/covers/quilt#diamond",
                                           "hub/covers/quilt#button"};
        // The patches open in a diagonal wave from the top left. The sum runs from 0 to 8, so the
        // last patch starts on frame 7 and is open on 10. The multiplication must come first,
        // since 6 / 8 alone is 0 in integers.
        const int first = 1 + (cell.column + cell.row) * 6 / 8;
        // Each patch unfolds from no width to full width. The motif follows the diagonals, as the
        // start frame does, while the colour does not.
        cover.place(
            picture(patches[(cell.column + cell.row) % 3], lighter(brightColour(cell.column + 3 * cell.row), 0.2)),
            at(cell.centre).scaled(1.02), keys({{first, Pose{}.stretched(0, 1)}, {first + 3, {}, Ease::Out}}));
    });
    return cover;
}

Symbol jigsaw() {
    Symbol cover = backedWith(paper);
    tile(5, 3, false, [&](const Cell& cell) {
        // Scatters the starts: cells 0 to 4 begin on frames 1, 3, 5, 2 and 4. Each piece travels
        // for 5 frames, so the latest ones land on frame 10.
        const int first = 1 + cell.index * 7 % 5;
        // Even pieces fall from above and odd ones rise from below, each from a little to one
        // side.
        const Point away{200 * jitter(cell.index), cell.index % 2 == 0 ? -760.0 : 760.0};
        cover.place(picture("hub/covers/jigsaw#piece", brightColour(cell.column + 2 * cell.row)), at(cell.centre),
                    arrive(first, first + 5, away));
    });
    return cover;
}

Symbol fruit() {
    Symbol cover = backedWith(0xFFE791);
    tile(5, 3, true, [&](const Cell& cell) {
        constexpr Colour peels[] = {orange, 0xF5B52A, 0x8CCB4C};
        // Every fourth slice is a melon, which has its own picture. That also keeps the index into
        // the three peels within 0 to 2.
        const Art slice =
            cell.index % 4 == 3 ? "hub/covers/fruit#melon" : picture("hub/covers/fruit#citrus", peels[cell.index % 4]);
        // The slices come from the right and turn backwards as they travel, so they seem to roll
        // in.
        cover.place(slice, at(cell.centre), arrive(1, closed, {1500, 0}), turn(1, closed, -200, Ease::Out));
    });
    return cover;
}

Symbol curtains() {
    // The pelmet is placed last, so that it lies over the top of both drapes.
    return Symbol()
        .place("hub/covers/curtain#drape", at(400, 0), arrive(1, closed, {-700, 0}, Ease::Out))
        .place("hub/covers/curtain#drape", at(400, 0).flipped(), arrive(1, closed, {700, 0}, Ease::Out))
        .place("hub/covers/curtain#pelmet", at(-320, 0), arrive(1, 5, {0, -110}));
}

Symbol clouds() {
    Symbol cover = backedWith(0xCDEEFC);
    tile(4, 4, true, [&](const Cell& cell) {
        // Clouds close in from whichever side they stand on. Rows 1 and 3 have five clouds, the
        // third of them exactly on the middle line, where a plain comparison would send both the
        // same way. Moving the line by 1 counts the one in row 1 as left and the one in row 3 as
        // right.
        const double way = cell.centre.x < middle.x + (cell.row == 1 ? 1 : -1) ? -1 : 1;
        constexpr Colour tones[] = {0xDCE8FA, white, 0xEDE6FB};
        cover.place(picture("hub/covers/clouds#cloud", tones[cell.index % 3]),
                    loosely(cell).moved(0, 90).stretched(cell.index % 2 == 0 ? 1 : -1, 1),
                    arrive(1, closed, {way * 940, 0}));
    });
    return cover;
}

Symbol sea() {
    return Symbol()
        .repeat(3,
                [](Symbol& cover, int i) {
                    // The offset cancels the resting height: wave 2 rests at 330 and starts 280
                    // lower, wave 0 rests at -50 and starts 660 lower, so all of them rise from y
                    // = 610. Each later wave starts a frame after the one behind it.
                    constexpr Colour depths[] = {0xA5DDFB, 0x6FC3F8, blue};
                    cover.place(picture("hub/covers/sea#wave", depths[i]), at(-400, -50 + 190 * i),
                                arrive(1 + i, closed, {i == 1 ? 80.0 : -80.0, 660 - 190.0 * i}, Ease::InOut));
                })
        .repeat(7, [](Symbol& cover, int i) {
            constexpr Colour scales[] = {orange, yellow, pink};
            cover.place(picture("hub/covers/sea#fish", scales[i % 3]), at(spread(i, 7, 200), i % 2 == 0 ? 470 : 260),
                        arrive(2, closed, {-120, 480}, Ease::InOut));
        });
}

Symbol blind() {
    return Symbol().place("hub/covers/blind#blind", at(400, 600), arrive(1, closed, {0, -680}, Ease::InOut));
}

Symbol leaves() {
    Symbol cover = backedWith(0x2F8F68);
    tile(7, 3, true, [&](const Cell& cell) {
        constexpr Colour greens[] = {green, 0x80CC6C, 0xB5DB6A};
        // Starts alternate between frames 1 and 3, because an even product leaves a remainder of 0
        // or 2.
        const int first = 1 + cell.index * 2 % 4;
        cover.place(picture("hub/covers/leaves#leaf", greens[cell.index % 3]),
                    loosely(cell).turned(cell.index % 2 == 0 ? 140 : -150), arrive(first, closed, {-260, -820}));
    });
    return cover;
}

Symbol snow() {
    return Symbol()
        .repeat(3,
                [](Symbol& cover, int i) {
                    constexpr Colour drifts[] = {0xD5E2F7, 0xE8F0FC, white};
                    cover.place(picture("hub/covers/snow#drift", drifts[i]), at(-320, -60 + 260 * i),
                                arrive(1, closed, {0, 720}, Ease::InOut));
                })
        .repeat(9, [](Symbol& cover, int i) {
            cover.place("hub/covers/snow#flake", at(spread(i, 9, 150), 120 + 150 * (i % 3)),
                        arrive(1, closed, {60, -520}));
        });
}

Symbol fence() {
    return Symbol()
        .repeat(10,
                [](Symbol& cover, int i) {
                    // Planks rise in pairs, the first on frame 1 and the last on frame 5, and are
                    // all up by frame 9. The rails are placed after them and cross from opposite
                    // sides.
                    cover.place(picture("hub/covers/fence#plank", i % 2 == 0 ? 0xF0C088 : 0xE8B274),
                                at(spread(i, 10, 142), -14), arrive(1 + i / 2, 5 + i / 2, {0, 700}));
                })
        .place("hub/covers/fence#rail", at(-310, 150), arrive(6, closed, {-1440, 0}))
        .place("hub/covers/fence#rail", at(-310, 450), arrive(6, closed, {1440, 0}));
}

Symbol grin() {
    return Symbol()
        .place("hub/covers/monster#chin", at(400, 400), arrive(1, closed, {0, 300}, Ease::InOut))
        .place("hub/covers/monster#brow", at(400, 400), arrive(1, closed, {0, -460}, Ease::InOut));
}

Symbol honeycomb() {
    Symbol cover;
    tile(6, 4, true, [&](const Cell& cell) {
        // Hexagons need their own spacing, so the grid's centre is not used here: rows stand about
        // 0.866 of a cell's width apart, which for 244 is 211. The count in each row must match
        // the one that tile() uses for a staggered grid of 6.
        const Point centre{spread(cell.column, 6 + cell.row % 2, 244), spread(cell.row, 4, 211, middle.y)};
        // Only the timing uses the grid's own centre, through rippleFrom. The wave starts at the
        // left, where the bee comes in.
        cover.place(picture("hub/covers/honeycomb#cell", cell.index % 3 == 0 ? yellow : 0xF5B52A), at(centre),
                    popIn(rippleFrom({-300, 300}, cell, 8), 3));
    });
    return cover.place("hub/covers/honeycomb#bee", at(-300, 380), fly(1, closed, {900, -90}, 140));
}

Symbol awning() {
    return Symbol().repeat(10, [](Symbol& cover, int i) {
        // The middle stripes drop first: i = 4 and 5 start on frame 1, i = 0 and 9 on frame 5, and
        // the outer ones land on frame 10.
        const int first = 1 + std::abs(2 * i - 9) / 2;
        cover.place(picture("hub/covers/awning#stripe", i % 2 == 0 ? 0x8FD8F7 : paper), at(spread(i, 10, 142), 610),
                    arrive(first, first + 5, {0, -690}));
    });
}

using Design = Symbol (*)();

// A design's place here becomes the number in its catalogue name, so the order matters. The list
// must be as long as the dealer's count, or the rest would be null functions that the entries
// below call.
constexpr std::array<Design, CoverDealer::numOfTranIns> tranIns{
    ribbons, balloons, flowers, icing, rocket, bubbles, bricks, present, pencils, sunburst, quilt, jigsaw, fruit};
/// The last is the menu's own.
constexpr std::array<Design, CoverDealer::numOfTranOuts + 1> tranOuts{curtains, clouds, sea,  blind,     leaves,
                                                                      snow,     fence,  grin, honeycomb, awning};

/// Lays a design's pieces into `cover`, so that they follow its playhead backwards as well as forwards.
Symbol build(Symbol cover, const Symbol& design, double shift) {
    // The pieces are copied one by one instead of placing the design as a single nested symbol,
    // which would have a playhead of its own.
    for (const Placement& piece : design.placements())
        cover.place(piece.art, Option([&](Placement& placed) {
                        placed = piece;
                        // Many designs start a piece on frame 1, which has to stay empty. Only the
                        // first visible frame is moved; the piece's moves keep their timing, so it
                        // still closes when the design says.
                        placed.first = std::max(2, piece.first);
                        placed.pose.x += shift;
                    }));
    return cover.lastFrame(closed);
}

const std::vector<Entry> entries = [] {
    std::vector<Entry> all;
    // `n` is captured by value because the functions outlive the loop. The name and the design use
    // the same number, so TranIN3 is icing.
    for (int n = 0; n < std::ssize(tranIns); ++n)
        all.emplace_back(numbered("TranIN", n), [n] { return build({}, tranIns[n](), 0); });
    for (int n = 0; n < std::ssize(tranOuts); ++n)
        all.emplace_back(numbered("TranOUT", n), [n] {
            // The outgoing covers are built into a SimpleTransition and drawn `tranOutX` further
            // left; the incoming ones go into a plain symbol, unshifted.
            return build(Symbol::of<com::transition::SimpleTransition>(), tranOuts[n](), -CoverDealer::tranOutX);
        });
    return all;
}();

} // namespace
} // namespace art
