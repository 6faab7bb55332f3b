// Nudge rhyming: the rhyme machine, on the pier by day or at the funfair by night.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/controls/Controls.h"
#include "art/things/Effects.h"
#include "art/things/Words.h"
#include "com/control/BasicButton.h"
#include "com/games/literacy/LIT_NudgeRhyming.h"

#include <algorithm>

namespace art {
namespace {

using Rules = com::games::LIT_NudgeRhyming;
namespace rhymes = com::games::rhymes;

// Frames of the scene, which stops on the first. Parts given neither frame, such as the windows
// and the lever, appear in both places.
constexpr int pier = 1, funfair = 2;
// The lever's frames fall into two runs: a pull up to 16, which then returns to rest, and a
// celebration that loops from 17 to 22.
constexpr int leverBack = 16, celebration = 17, leverEnd = 22;

// The first three windows are 144 apart and the last stands 176 from its neighbour, since it is
// the wide one.
constexpr std::array<double, 4> windowX{116, 260, 404, 580};
constexpr double windowY = 346;
constexpr Point leverPivot{722, 380};
constexpr int bulbs = 14;

Art part(const std::string& name, Colour colour = colour::paper) {
    return picture("literacy/rhyme-machine#" + name, colour);
}

/// A frame for each word, and a blank one to write on.
Symbol pictures() {
    Symbol frames;
    for (int i = 0; i < rhymes::wordCount; ++i) {
        // A copy, because the letters are changed in place further down. The picture has to be
        // looked up before that, while the word is still in lower case.
        std::string word(rhymes::wordArray[i]);
        frames.place(things::word(word), at(Rules::pictureCentre).scaled(0.9), on(i + 1));
        // Past this line come just the words that open a set, and their frames are labelled in
        // capitals, so a set that opens with "cat" would be labelled "CAT". The sum holds for the
        // letters a to z only.
        if (i % rhymes::setSize != 0) continue;
        std::ranges::transform(word, word.begin(), [](char letter) { return letter - 'a' + 'A'; });
        frames.label(i + 1, word);
    }
    return frames.lastFrame(rhymes::wordCount + 1).stopAt(1);
}

Symbol slot(bool nudged) {
    // The picture sits at pictureCentre inside its frames, and "pic" adds restingY, so at rest it
    // lies at this centre. Placing the object at minus the centre brings it back to the slot's
    // origin, in the middle of the window. The mask is a sibling of "pic", so it stays put while
    // the pictures move behind it.
    const Point centre = Rules::pictureCentre + Point{0, Rules::restingY};
    const Symbol object = Symbol()
                              .place(hitArea(Rect::around(centre, nudged ? 150 : 120, 122)), asMask)
                              .child("pic", pictures(), at(0, Rules::restingY));
    return Symbol().place(part(nudged ? "wide-window" : "window")).child("object", object, at(centre * -1));
}

/// Where a bulb stands along the machine's brow, measured from the lever.
Pose bulb(int index) {
    // The lever is itself placed at leverPivot, so its lit bulbs use this pose as it is, while the
    // cabinet has to add the pivot back. Both come to the same spot, and a lit bulb covers its
    // unlit one exactly.
    return at(Point{spread(index, bulbs, 44, 360), 252} - leverPivot);
}

Symbol lever() {
    // It is pulled towards us, so the arm shortens and comes out below the pivot.
    const Move pull = keys({{1, at(0, -140)},
                            {Rules::nudgeFrame, at(0, 80).scaled(1.2), Ease::In},
                            {Rules::nudgeFrame + 2, at(0, 80).scaled(1.2)},
                            {leverBack - 2, at(0, -140), Ease::Overshoot},
                            {celebration, at(0, -140)},
                            {celebration + 3, at(0, -116)},
                            {leverEnd + 1, at(0, -140)}});
    // The arm's length follows the knob's height. At rest -140 / -140 gives 1, and at the bottom
    // 80 / -140 gives about -0.57, a shorter arm turned over to point downwards.
    const Move arm = [pull](int frame) { return Pose{}.stretched(1, pull(frame).y / -140); };
    Symbol lever;
    lever.stopAt(1)
        .gotoAndStopAt(leverBack, 1)
        .label(celebration, "celebration loop")
        .loop(celebration, leverEnd)
        .place(part("pivot"))
        .place(part("arm"), at(22, 0), arm)
        .place(breathing(part("knob"), 12), at(22, 0), pull)
        .place(hitArea({-26, -185, 100, 250}))
        .sound(2, "RhymeLever")
        .sound(Rules::nudgeFrame, "RhymeReel");
    return lever.repeat(bulbs, [](Symbol& self, int i) {
        // Even bulbs light on frames 17 to 19 and odd ones on 20 to 22, which fills the six-frame
        // loop with two halves taking turns.
        const int first = celebration + i % 2 * 3;
        self.place(part("lit-bulb"), bulb(i), during(first, first + 2), decor);
    });
}

/// Whoever looks over the top of the machine.
Symbol head(Who who) {
    const cast::Acting acting{.shadow = false};
    // Frame 2 starts the dance but lies outside the loop, so the jingle is not set off again each
    // time 4 goes back to 3.
    return Symbol()
        .stopAt(1)
        .loop(3, 4)
        .place(cast::figure(who, Act::Idle, acting), on(1))
        .place(cast::figure(who, Act::Dance, acting), from(2))
        .place(effects::confetti(), at(-200, -80), from(2))
        .place(effects::confetti(), at(200, -80), from(2))
        .sound(2, "RhymeJingle");
}

Symbol hand() {
    return Symbol().stopAt(1).lastFrame(6).place(part("glove"), sway(22, 6));
}

Symbol cabinet(Colour colour) {
    return Symbol().place(part("cabinet", colour)).repeat(bulbs, [](Symbol& self, int i) {
        self.place(part("bulb"), bulb(i).moved(leverPivot.x, leverPivot.y));
    });
}

Symbol scene() {
    // The head has the same name on both frames, so it can be reached without knowing who it is.
    // Heads and hands come before the cabinet, which hides whatever is behind it. The hands belong
    // to the pier alone.
    return Symbol::of<Rules>()
        .stopAt(pier)
        .place("literacy/pier", on(pier), decor)
        .place("literacy/funfair", on(funfair), decor)
        .child("head", head(Who::Monster), at(360, 290).scaled(0.92), on(pier), decor)
        .child("head", head(Who::Dog), at(360, 292), on(funfair), decor)
        .child("hand", hand(), at(150, 236).turned(-12), on(pier), decor)
        .child("hand2", hand(), at(570, 236).flipped().turned(12), on(pier), decor)
        .place(cabinet(colour::red), on(pier), decor)
        .place(cabinet(colour::blue), on(funfair), decor)
        .repeat(4,
                [](Symbol& self, int i) {
                    self.child(numbered("slot", i), slot(i == 3), at(windowX[i], windowY).scaled(1.06), decor);
                })
        .child("spinner", lever(), at(leverPivot))
        .child("doneButton", controls::tickButton(Symbol::of<com::control::BasicButton>()), at(360, 502).scaled(1.3));
}

Symbol icon() {
    // Both windows are built alike, and the arm and knob are placed before the boxes, so that the
    // lever seems to come from behind the machine.
    const auto window = [](const char* word) {
        return Symbol().place(part("window")).place(things::word(word), Pose{}.scaled(0.9));
    };
    return Symbol()
        .place("literacy/pier", at(-110, -84).scaled(0.28))
        .place(part("arm"), at(58, 10).scaled(0.42))
        .place(part("knob"), at(58, -48).scaled(0.55))
        .place(box({-75, -33, 142, 98}, colour::ink, 16))
        .place(box({-72, -30, 136, 92}, colour::red, 13))
        .repeat(5, [](Symbol& self, int i) { self.place(part("lit-bulb"), at(spread(i, 5, 25, -4), -18).scaled(0.5)); })
        .place(window("cat"), at(-36, 24).scaled(0.47))
        .place(window("hat"), at(28, 24).scaled(0.47));
}

const ActivityEntry entry{"NudgeRhyming", scene, icon};

} // namespace
} // namespace art
