// Colour showers: little monsters line up in a paint works, and a plain one waits between the two showers.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/computing/HintArrow.h"
#include "art/controls/Controls.h"
#include "art/things/Effects.h"
#include "com/games/computing/ICT_ColourShowers.h"

namespace art {
namespace {

using Rules = com::games::ICT_ColourShowers;
using com::tools::CustomMovieClip;

constexpr Colour unpainted = 0xF4F1FA;
// Monsters are smaller in the row than at the showers. The leap in shower() shrinks by the ratio
// of these two scales, so a landing monster matches its neighbours.
constexpr double rowScale = 0.64;
constexpr double walkerScale = 0.86;
constexpr double gantry = 322;
// This is both the distance of a shower from the middle and the length of the walker's run, so the
// run ends exactly at a shower.
constexpr double showerReach = 180;

Art part(const std::string& name, Colour colour = colour::paper) {
    return picture("computing/paint-works#" + name, colour);
}

// Any code other than yellow counts as red.
constexpr Colour paintOf(int code) {
    return code == Rules::yellow ? colour::yellow : colour::red;
}

constexpr Point placeInRow(int index) {
    return {spread(index, Rules::places, 83), 482};
}

// Yellow gives x 220 and red x 580, both at the height of the gantry.
constexpr Point showerFoot(int code) {
    return {400 + (code == Rules::yellow ? -showerReach : showerReach), gantry};
}

Art little(Act act, Colour colour, const cast::Acting& acting = {}) {
    return cast::monster(act, {.colour = colour, .kin = Kin::Little}, acting);
}

Symbol celebrant(Colour paint) {
    // The figure is set 60 down here and 60 up again where the tumbler is placed. It stands where
    // the other poses do, but its somersault turns about its middle instead of its feet.
    const Symbol tumbler = Symbol().place(little(Act::Fly, paint, {.eyes = Eyes::Happy}), at(0, 60));
    // The poses cover frames 1, 2 to 21, 22 to 39 and 40 to 61 without a gap, so the monster never
    // vanishes between segments. The tumble has no sideways travel and makes one full turn by
    // frame 31, ready for the squash on 32.
    return Symbol::of<CustomMovieClip>()
        .stopAt(1)
        .place(little(Act::Idle, paint), on(1))
        .segment(2, 21, "celebrate0")
        .label(4, "woo")
        .place(little(Act::Cheer, paint), during(2, 21))
        .segment(22, 39, "celebrate1")
        .label(24, "jump")
        .label(32, "gen1")
        .place(tumbler, at(0, -60), during(22, 31), fly(23, 31, {}, 100), turn(23, 31, 360))
        .place(little(Act::Wave, paint), during(32, 39), squash(32))
        .segment(40, 61, "celebrate2")
        .label(42, "gen2")
        .place(little(Act::Dance, paint), during(40, 61));
}

Symbol item() {
    // The colour code is itself the frame number, so going to frame `code` shows the monster of
    // that colour.
    return Symbol()
        .stopAt(1)
        .child("item1", celebrant(paintOf(Rules::yellow)), on(Rules::yellow))
        .child("item2", celebrant(paintOf(Rules::red)), on(Rules::red));
}

Symbol walker() {
    constexpr int there = 12;
    const Pose size = Pose{}.scaled(walkerScale);
    // The run is drawn to the right only: from x 400 it covers 180 and ends at 580, under the red
    // shower. The slide counts from frame 1, so the first running frame has already moved by about
    // 16.
    return Symbol::of<CustomMovieClip>()
        .stopAt(1)
        .place(little(Act::Idle, unpainted), size, on(1))
        .place(little(Act::Run, unpainted), size, during(2, there), slide(1, there, {showerReach, 0}, Ease::Linear))
        .sound(2, "Footsteps");
}

/// The paint pours, and the painted monster leaps down to the end of the row.
Symbol shower(int code) {
    // Frame numbers in order: the paint falls from 3 to 15, the monster is fully coloured at 10,
    // dances from 11 to 17 and is in the air from 18 to 27.
    constexpr int pours = 3, painted = 10, dry = 15, leap = 18, lands = 27;
    const Colour paint = paintOf(code);
    const Pose size = Pose{}.scaled(walkerScale);
    // Two pictures in turn, the second flipped and 14 lower, make the spray seem to run.
    const Art rain = flipbook({part("spray", paint), Symbol().place(part("spray", paint), at(0, 14).flipped())});
    const cast::Acting soaked{.eyes = Eyes::Closed, .mouth = Mouth::Open};
    // The painted monster fades in over the plain one, which stays until frame 10 so that nothing
    // shows through. The leap is the difference between two scene positions, 482 - 322 = 160 down,
    // so it lands in the last place only while the shower stands at showerFoot() unscaled. It
    // shrinks by 0.64 / 0.86, about 0.74.
    return Symbol::of<CustomMovieClip>()
        .stopAt(1)
        .label(2, "anim")
        .place(part("booth", colour::lighter(paint, 0.72)))
        .place(part("plumbing", paint))
        .place(looping(24, part("drip", paint), slide(14, 22, {0, 120}, Ease::In), popIn(1, 10), popOut(21)),
               at(0, -138), on(1))
        .place(little(Act::Still, unpainted, soaked), size, during(2, painted))
        .place(little(Act::Still, paint, soaked), size, during(pours + 2, painted), fadeIn(pours + 2, painted))
        .place(little(Act::Dance, paint), size, during(painted + 1, leap - 1))
        .place(rain, during(pours, dry))
        .place(effects::splash(paint, 90), at(0, -100), during(pours + 1, dry))
        .place(little(Act::Fly, paint, {.eyes = Eyes::Happy}), size, during(leap, lands),
               fly(leap, lands, placeInRow(Rules::places - 1) - showerFoot(code), 110),
               grow(leap, lands, rowScale / walkerScale))
        .sound(pours, "PaintPours")
        .sound(leap, "Boing");
}

Symbol scene() {
    // Built once and shared by all the places in the row.
    const Art figure = item();
    Symbol works = Symbol::of<Rules>();
    works.place("computing/paint-works#works", decor)
        .place(spinning(part("cog"), 96), at(400, 132), decor)
        .child("gap", Symbol().place(part("gap")).place(controls::numeral("?", 52), at(0, -24)),
               at(placeInRow(Rules::places - 1)), decor)
        .repeat(Rules::places, [&](Symbol& self, int i) {
            self.child(numbered("item", i), figure, at(placeInRow(i)).scaled(rowScale), decor);
        });
    // Showers and buttons are numbered by colour code, but arrows by code - 1. `side` mirrors the
    // controls about x 400: the buttons are at 338 and 462, the arrows at 284 and 516.
    for (const int code : {Rules::yellow, Rules::red}) {
        const int side = code == Rules::yellow ? -1 : 1;
        const Symbol base = Symbol::of<com::ui::elements::CustomButton>();
        works.child(numbered("shower", code), shower(code), at(showerFoot(code)), decor)
            .child(numbered("button", code), controls::roundButton(base, part("button-drop"), paintOf(code)),
                   at(400 + side * 62, 549).scaled(1.15))
            .child(numbered("arrow", code - 1), hintArrow(), at(400 + side * 116, 551).turned(side * 90), decor);
    }
    // Added last, so that the walker passes in front of the showers.
    return works.child("newItem", walker(), at(400, gantry), decor);
}

Symbol icon() {
    return Symbol()
        .place(box(iconArea, 0xBFEBE4))
        .place(part("plumbing", colour::red), at(32, 70).scaled(0.72))
        .place(little(Act::Still, colour::yellow), at(-42, 70).scaled(0.6))
        .place(part("spray", colour::red), at(32, 70).scaled(0.72))
        .place(little(Act::Still, colour::red), at(32, 70).scaled(0.6));
}

const ActivityEntry entry{"ColourShowers", scene, icon};

} // namespace
} // namespace art
