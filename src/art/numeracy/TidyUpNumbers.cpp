// Tidy up numbers: a bedroom at dusk, where the little monster tosses number creatures into their toy boxes.
#include "art/Catalogue.h"
#include "art/controls/Controls.h"
#include "art/numeracy/Seesaw.h"
#include "art/things/Effects.h"
#include "com/games/numeracy/NUM_TidyUpNumbers.h"

#include <algorithm>

namespace art {
namespace {

using Rules = com::games::NUM_TidyUpNumbers;
using Kind = numeracy::SeesawRun::Kind;
using com::tools::CustomMovieClip;
using com::ui::elements::CustomClickable;

constexpr std::array<Colour, Rules::boxCount> boxColours{colour::red, colour::green, colour::orange, colour::blue};
constexpr int boxFrames = 20;

// Places both the boxes and the seesaw's stops, which keeps the passenger above the box it drops
// into.
constexpr double boxX(int box) {
    return spread(box, Rules::boxCount, 182);
}

/// In rows of five, with a wider gap before the second ten.
Point dotPlace(int dot) {
    // Whole-number division: dot 12 is in row 2 of the second ten, at x 54 and y 49 + 9 = 58.
    const int row = dot / 5, ten = dot / 10;
    return {27.0 * (dot % 5), 24.5 * row + 9 * ten};
}

Symbol dots() {
    // Keeps the dots shown so far centred. Frame 8 shows seven, the last of them dot 6: the width
    // is that of a full row, 108, and the height one row, 24.5, so all move by -54 and -12.25. The
    // 4 caps the width once a row is full.
    const Move centred = [](int frame) {
        const int last = frame - 2;
        return at(-dotPlace(std::min(last, 4)).x / 2, -dotPlace(last).y / 2);
    };
    // Dot i appears on frame i + 2 and stays, so frame n + 1 shows n dots and frame 1 none.
    return Symbol().stopAt(1).repeat(Rules::largestNumber, [&](Symbol& self, int i) {
        const Colour colour = i < 10 ? colour::ink : colour::darker(colour::red, 0.12);
        self.place(picture("numeracy/seesaw#dot", colour), at(dotPlace(i)), centred, from(i + 2));
    });
}

Symbol numeralCreature() {
    constexpr double size = 66;
    // The eyes are a clip of their own, so they go on blinking while the creature is stopped on
    // its number.
    const Symbol eyes = Symbol()
                            .place("numeracy/seesaw#creature-eyes", during(1, 38))
                            .place("numeracy/seesaw#creature-blink", during(39, 40));
    // Numbers start from 0, so number n is on frame n + 1, just as in dots().
    return Symbol()
        .stopAt(1)
        .place("numeracy/seesaw#creature")
        .place(eyes)
        .repeat(Rules::largestNumber + 1, [](Symbol& self, int number) {
            self.place(controls::numeral(std::to_string(number), size), controls::numeralCentre(size).moved(0, 5),
                       on(number + 1));
        });
}

/// Its origin is the middle of its rim.
Symbol boxClip(Colour colour) {
    // The back and the front share this shake, or the box would come apart.
    const Move jolt = wiggle(2, 9, 4);
    const Symbol front = Symbol().place(picture("numeracy/seesaw#toy-box", colour)).child("dots", dots(), at(0, 75));
    // The creature is placed between the back and the front, so it rises from inside the box. The
    // dots belong to the front and shake with it.
    return Symbol::of<CustomClickable>()
        .lastFrame(boxFrames)
        .place(picture("numeracy/seesaw#toy-box-back", colour), jolt)
        .child("creature", Symbol().child("numeral", numeralCreature()), numeracy::peepOut(3), decor)
        .place(front, jolt)
        .place(effects::confetti(200), at(0, -10), from(3))
        .sound(3, "PopSound")
        .sound(6, "Giggle");
}

Art jumper(Act act) {
    const cast::MonsterLook look{.kin = Kin::Little};
    return Symbol().place(cast::monster(act, look, {.shadow = false}), Pose{}.scaled(0.72));
}

Symbol seesawClip() {
    std::vector<numeracy::SeesawRun> runs;
    const auto add = [&](Kind kind, const std::string& label, int frames, int fromBox, int toBox) {
        // Frame 1 is left for waiting. Each later run starts just after the last frame of the one
        // before, so no two overlap.
        const int first = runs.empty() ? 2 : runs.back().first + runs.back().frames + 1;
        runs.push_back({kind, label, first, frames, boxX(fromBox), boxX(toBox)});
    };
    for (int box = 0; box < Rules::boxCount; ++box) {
        // Each shift sets out from the first box, not from the last launch, so it can be played
        // straight from the start. Farther boxes take longer: 6, 8 and 10 frames.
        if (box > 0) add(Kind::Shift, numbered("shift1-", box + 1), 4 + 2 * box, 0, box);
        // Ends at 13 frames, when the passenger is already in the box. So launch1 takes frames 2
        // to 15, shift1-2 takes 16 to 22 and launch2 takes 23 to 36.
        add(Kind::Launch, numbered("launch", box + 1), numeracy::launchDropFrame + 1, box, box);
    }
    return numeracy::seesaw(Symbol::of<CustomMovieClip>(), {"numeral", numeralCreature(), jumper, colour::red, runs});
}

Symbol scene() {
    return Symbol::of<Rules>()
        .place("numeracy/toy-bedroom#room", decor)
        // Asleep at the pillow end of the bed, out of sight but for the widest screens.
        .place(cast::cat(Act::Sleep), at(992, 446).scaled(0.62), decor)
        .repeat(Rules::boxCount,
                [](Symbol& self, int i) {
                    self.child(numbered("box", i), boxClip(boxColours[i]), at(boxX(i), numeracy::boxRim));
                })
        .child("seesaw", seesawClip(), decor);
}

// The creature and the dots both stop on frame 6, which is 5 in each.
Symbol icon() {
    return Symbol()
        .place("numeracy/toy-bedroom#room", at(-110, -150).scaled(0.45))
        .place(picture("numeracy/seesaw#toy-box-back", colour::red), at(0, 20).scaled(0.75))
        .place(numeralCreature(), at(0, -18).scaled(0.78).turned(-8), stoppedAt(6))
        .place(picture("numeracy/seesaw#toy-box", colour::red), at(0, 20).scaled(0.75))
        .place(dots(), at(0, 56).scaled(0.75), stoppedAt(6));
}

const ActivityEntry entry{"TidyUpNumbers", scene, icon};

} // namespace
} // namespace art
