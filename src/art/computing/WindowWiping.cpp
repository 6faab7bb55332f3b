// Window wiping: someone indoors waits behind a window splashed with paint.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/things/Effects.h"
#include "com/games/computing/ICT_WindowWiping.h"

namespace art {
namespace {

using Rules = com::games::ICT_WindowWiping;

// The splats, the tint, the gleam and the masks are all laid out from this rectangle, so it must
// match the opening in the frame art.
constexpr Rect pane{130, 104, 540, 352};

struct Layout {
    Who resident;
    /// A letter is a splat of that paint or mud, and "/" ends a row.
    std::string_view rows;
};

// A letter's position here is its index in `paints`, so the two must keep the same order and
// length. Any other character, such as ".", leaves a gap.
constexpr std::string_view paintLetters = "rbygvopm";
constexpr std::array<Colour, 8> paints{colour::red,    colour::blue,   colour::yellow, colour::green,
                                       colour::purple, colour::orange, colour::pink,   0x9A6A44};
constexpr int splatShapes = 6;

// Within a layout the rows must be equally long and the last must end in "/" too, because
// `placeSplats` works out positions by division.
constexpr std::array<Layout, 9> layouts{{
    {Who::Cat, "r.y.b/.g.o./v.p.r/"},
    {Who::Dog, "bgygb/v.r.v/opbpo/"},
    {Who::Monster, ".oyo./gbrbg/.ypy./"},
    {Who::MrsMonster, ".rr..rr./rpprrppr/rppppppr/.rrpprr./...rr.../"},
    {Who::Dog, "..rrrr../.royyor./roygbyor/oygbbgyo/ygb..bgy/"},
    {Who::Cat, "o..bbb../oobyybbb/.obbybgb/oobyybbb/o..bbb../"},
    {Who::Monster, "roygbmproyg/oygbmproygb/ygbmproygbm/gbmproygbmp/bmproygbmpr/mproygbmpro/proygbmproy/"},
    {Who::Cat, "vvv.g.g.vvv/vypv.m.vpyv/vppvvmvvppv/.vvvvmvvvv./.bbbbmbbbb./bygbbmbbgyb/bbbb.m.bbbb/"},
    {Who::Dog, "mm..ppp..mm/m.pprrrpp.m/.pprryrrpp./.ppryyyrpp./.pprryrrpp./g.pprrrpp.g/ggg.ppp.ggg/"},
}};

Art part(const char* name) {
    return std::string("computing/house-front#") + name;
}

// Wraps the number, so a caller may pass one beyond the last shape.
Art splat(int shape, Colour paint) {
    return picture(numbered("computing/house-front#splat", shape % splatShapes), paint);
}

void placeSplats(Symbol& scene, std::string_view rows, int frame) {
    // The first "/" gives the width, and each line takes one character more for its own.
    // "r.y.b/.g.o./v.p.r/" has 5 columns and 18 / 6 = 3 lines. At least two of each are needed,
    // since the spacing divides by one less.
    const int columns = static_cast<int>(rows.find('/'));
    const int lines = static_cast<int>(rows.size()) / (columns + 1);
    // About as wide as the gap between two, so that on a crowded window each splat still shows its own shape.
    const double size = 0.12 + 5.5 / columns;
    // Pulls the grid in from the edges, more for larger splats, to allow for their width.
    const Rect splashed = pane.grown(-54 * size);
    const double pitch = splashed.width / (columns - 1);
    for (int cell = 0, count = 0; cell < std::ssize(rows); ++cell) {
        const auto paint = paintLetters.find(rows[cell]);
        // Skips gaps and slashes before `count` goes up, so the splats' names run on without
        // holes.
        if (paint == std::string_view::npos) continue;
        const double x = splashed.x + splashed.width * (cell % (columns + 1)) / (columns - 1);
        const double y = splashed.y + splashed.height * (cell / (columns + 1)) / (lines - 1);
        const Pose pose = at(x + 0.16 * pitch * jitter(cell), y + 0.16 * pitch * jitter(cell, 1)).scaled(size);
        // Gives a number from 0 up to about twice `splatShapes`, which `splat` wraps. The frame is
        // part of the jitter, so the same cell differs between layouts.
        const int shape = static_cast<int>((jitter(cell, frame) + 1) * splatShapes);
        scene.child(numbered("splat_", count++), splat(shape, paints.at(paint)), pose, on(frame), decor);
    }
}

/// A gleam crosses the clean glass, which twinkles.
Symbol shine() {
    constexpr std::array<Point, 5> twinkles{{{196, 170}, {600, 160}, {236, 380}, {580, 350}, {520, 230}}};
    // The mask keeps the gleam within the glass. It travels 100 farther than the pane is wide, to
    // get clear of the far side, and the stop on 10 leaves it gone.
    const Symbol gleam = Symbol()
                             .place(hitArea(pane), asMask)
                             .place(part("gleam"), at(pane.x, pane.centre().y), during(1, 9),
                                    slide(1, 9, {pane.width + 100, 0}, Ease::Linear))
                             .stopAt(10);
    Symbol all = Symbol().place(gleam).sound(1, "WindowGleams").stopAt(Rules::rewardFrames);
    // The twinkles start on frames 3, 5, 7, 9 and 11, and the hearts follow on 12.
    for (int start = 3; const Point spot : twinkles) {
        all.place("things/effects#sparkle", at(spot).scaled(1.6), from(start), popIn(start),
                  turn(start, start + 14, 90));
        start += 2;
    }
    return all.place(effects::hearts(), at(400, 210), from(12));
}

void placeLayout(Symbol& scene, int index) {
    constexpr Pose indoors = at(400, 474).scaled(1.22);
    const Layout& layout = layouts.at(index);
    // A layout takes one still frame and then the reward. If `rewardFrames` were 40, layout 2
    // would run from 83 to 123. The shine, placed from `first + 1`, then has exactly its own
    // length to play.
    const int first = 1 + index * (Rules::rewardFrames + 1);
    const int last = first + Rules::rewardFrames;
    const int dance = first + 8;
    // Masked to the pane, so that no part of the cheering figure shows outside the window.
    const Symbol cheering =
        Symbol().place(hitArea(pane), asMask).place(cast::figure(layout.resident, Act::Cheer), indoors);
    // The resting figure and the tint are on the first frame alone, so playing on from it both
    // clears the glass and startles the resident. The label is made of the level's stem and a
    // number from 1: with three layouts to a level, index 4 would be the second stem and 2.
    scene
        .label(first,
               numbered(Rules::layoutStems.at(index / Rules::layoutsPerLevel), index % Rules::layoutsPerLevel + 1))
        .place(cast::figure(layout.resident), indoors, on(first), decor)
        .place(cast::figure(layout.resident, Act::Surprised), indoors, during(first + 1, dance - 1), decor)
        .place(cheering, during(dance, last), decor)
        .place(box(pane, 0xE4EEF2), at(0, 0).faded(0.55), on(first), decor)
        .place(shine(), during(first + 1, last), decor)
        .place(part("frame"), during(first, last), decor)
        .script(first + 3, [](Clip& self) { self.child("cloth").hide(); })
        .stopAt(last);
    // Comes last so that the splats lie over the figure, the glass and the frame. They are on the
    // first frame alone, so none is left during the reward.
    placeSplats(scene, layout.rows, first);
}

Symbol foam() {
    constexpr int life = 8;
    // Nine bubbles, 40 degrees apart, make a full ring.
    return Symbol().repeat(9, [](Symbol& self, int i) {
        // A unit vector in the bubble's direction, used for both its start, 44 out, and its drift
        // of 26 more.
        const Point way = at(0, 0).turned(40 * i).matrix().map(Point{1, 0});
        const Symbol bubble = looping(life, part("bubble"), at(way * 44).scaled(0.8 + 0.3 * jitter(i)), popIn(1, 3),
                                      slide(1, life, way * 26 + Point{0, -14}, Ease::Out));
        // Spreads the bubbles over the cycle. `i * 3 % 8` runs 0, 3, 6, 1, 4, 7, 2, 5 and then 0
        // again, so neighbours are never at the same stage and the foam has no common beat.
        self.place(bubble, startingAt(1 + i * 3 % life));
    });
}

Symbol cloth() {
    // One frame for each size of cloth. The foam takes the same move and so shrinks with it, while
    // `fingerCircle` stays 50 across.
    const Move size = keys({{1, at(0, 0)}, {2, at(0, 0).scaled(0.78)}, {3, at(0, 0).scaled(0.58)}});
    return Symbol()
        .stopAt(1)
        .lastFrame(3)
        .child("fingerCircle", box(Rect::around({}, 50, 50), colour::white, 25))
        .place(part("cloth"), size)
        .child("bubbles", foam(), size, hidden);
}

Symbol scene() {
    // `placeLayout` appends its frames at a place computed from the index, and the cloth comes
    // after all the layouts so that it is drawn over the splats.
    return Symbol::of<Rules>()
        .stopAt(1)
        .place(part("house"))
        .place(cast::bird(Act::Idle, colour::orange), at(742, 398).scaled(0.7).flipped(), decor)
        .repeat(static_cast<int>(layouts.size()), placeLayout)
        .child("cloth", cloth(), at(404, 540), decor);
}

Symbol icon() {
    return Symbol()
        .place(part("house"), at(-108, -80).scaled(0.27))
        .place(part("frame"), at(-108, -80).scaled(0.27))
        .place(splat(0, colour::red), at(-38, -22).scaled(0.75))
        .place(splat(1, colour::green), at(-30, 30).scaled(0.55))
        .place(splat(2, colour::purple), at(16, -34).scaled(0.5))
        .place(part("cloth"), at(30, 24).scaled(0.66))
        .place(part("bubble"), at(58, -22))
        .place(part("bubble"), at(0, 56).scaled(0.8));
}

const ActivityEntry entry{"WindowWiping", scene, icon};

} // namespace
} // namespace art
