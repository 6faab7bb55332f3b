// Heads up: a fairground roundabout whose painted animal is waiting for its head.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/controls/Controls.h"
#include "art/things/Effects.h"
#include "com/games/computing/ICT_HeadsUp.h"

namespace art {
namespace {

using Rules = com::games::ICT_HeadsUp;

// The name is the first half of a picture's name, completed by "-head" or "-body", so both
// pictures must exist for it. The call is the sound played when the head is cheered.
struct Animal {
    const char* name;
    const char* call;
    /// Where its head hangs.
    Point hook;
};

// The order is a rule: entry i belongs to fitPosition(i + 1), to frame i + 1 of the body and to
// the child "head" i + 1, and the icon takes entry 1 as the cow. Every slot must be filled, since
// a missing entry would compile and leave a null name. The hooks mirror each other about x = 400
// and are 140 apart down the sides, which keeps the heads' 100-wide areas from touching.
constexpr std::array<Animal, Rules::animalCount> animals{{{"pig", "Oink", {86, 158}},
                                                          {"cow", "Moo", {714, 298}},
                                                          {"tiger", "TigerPurrs", {86, 438}},
                                                          {"giraffe", "GiraffeBabble", {714, 158}},
                                                          {"zebra", "ZebraNeighs", {310, 532}},
                                                          {"sheep", "Baa", {86, 298}},
                                                          {"peacock", "PeacockCalls", {714, 438}},
                                                          {"tortoise", "Giggle", {490, 532}}}};

/// The bodies are drawn standing on this spot.
constexpr Point stand{420, 432};
constexpr int actLength = 22;

Art part(const std::string& name) {
    return "computing/roundabout-animals#" + name;
}

// The name is made a std::string first, because two plain character pointers can't be added.
Art part(const Animal& animal, const char* suffix) {
    return part(std::string(animal.name) + suffix);
}

/// In art state 0 every head wears the same party hat, so that they are harder to tell apart.
Symbol face(const Animal& animal, const Art& eyes, int state) {
    // The eyes come in as a picture, so the same face serves for blinking, happy and still ones.
    // The hat goes on last, over both.
    Symbol self = Symbol().place(part(animal, "-head")).place(eyes, at(0, -10));
    if (state == 0) self.place(part("party-hat"), at(17, -33).turned(22));
    return self;
}

Symbol blinkingEyes(int index) {
    // Spreads the blinks so that no two heads share a frame: index 0 blinks on 3, index 1 on 26,
    // and index 3 on 17, from 69 % 55 = 14. The result stays between 3 and 57, so open eyes come
    // before and after it within the 64 frames.
    const int blink = 3 + index * 23 % 55;
    return Symbol()
        .place(part("eyes"), during(1, blink - 1))
        .place(part("eyes-happy"), on(blink))
        .place(part("eyes"), during(blink + 1, 64));
}

Symbol head(int index) {
    const Animal& animal = animals[index];
    return Symbol().stopAt(2 * actLength).place(hitArea(100, 100)).repeat(2, [&](Symbol& self, int state) {
        // State 0 takes frames 1 to 22 and state 1 takes 23 to 44. The first frame of each is the
        // resting picture, and the cheer with its sounds begins on the one after.
        const int first = 1 + state * actLength;
        const int last = first + actLength - 1;
        self.segment(first, last, numbered("anim", state))
            .place(face(animal, blinkingEyes(index), state), on(first))
            .place(face(animal, part("eyes-happy"), state), during(first + 1, last), squash(first + 1),
                   grow(first, first + 3, 1.3, Ease::Overshoot), wiggle(first + 5, last, 20))
            .place(effects::sparkles(130), during(first + 1, last))
            .place(effects::hearts(), at(-70, 0), during(first + 6, last))
            .sound(first + 1, "PopSound")
            .sound(first + 7, animal.call);
    });
}

/// The gap for the head holds a question mark on frame 1, and on frame 2 the shadow of the head that fills it.
Symbol item(int index) {
    // Rules counts its positions from 1, the array from 0.
    const Pose neck = at(Rules::fitPosition(index + 1));
    const Symbol riddle = Symbol()
                              .place(part("gap"), at(0, 0).scaled(1.2))
                              .place(controls::numeral("?", 52), controls::numeralCentre(52));
    const Symbol hint = Symbol()
                            .place(part(animals[index], "-head"), at(0, 0).scaled(1.15), tinted(0xCDB6EA, 1))
                            .place(controls::numeral("?", 52), controls::numeralCentre(52));
    // Both pictures are called "gap" and never share a frame, so one name finds whichever is
    // showing.
    return Symbol()
        .stopAt(1)
        .place(part(animals[index], "-body"), at(stand))
        .child("gap", riddle, neck, on(1))
        .child("gap", hint, neck, on(2));
}

Symbol body() {
    // Each frame holds one animal with its own hit area, from the pig on 1 to the tortoise on 8.
    // Item and area must keep the same frame, or a head would be tested against another animal's
    // neck.
    return Symbol().stopAt(1).repeat(Rules::animalCount, [](Symbol& self, int i) {
        self.child("item", item(i), on(i + 1))
            .child("hitBox", hitArea(150, 150), at(Rules::fitPosition(i + 1)).moved(15, 15), on(i + 1));
    });
}

// Plaques and heads are placed in two separate rounds, so that every head lies above every plaque
// and above the body.
Symbol scene() {
    return Symbol::of<Rules>()
        .place("computing/roundabout#ride", decor)
        // Onlookers at the fair, whole on a wide screen and out of sight on a square one.
        .place(cast::dog(), at(-72, 470).scaled(0.8), decor)
        .place(cast::townsman(Act::Idle, cast::townLook(7)), at(866, 470), decor)
        .child("body", body(), decor)
        .repeat(Rules::animalCount,
                [](Symbol& self, int i) { self.place("computing/roundabout#plaque", at(animals[i].hook), decor); })
        .repeat(Rules::animalCount,
                [](Symbol& self, int i) { self.child(numbered("head", i + 1), head(i), at(animals[i].hook)); });
}

// State 1 is asked for because it leaves off the party hat.
Symbol icon() {
    const Animal& cow = animals[1];
    return Symbol()
        .place("computing/roundabout#ride", at(-172, -118).scaled(0.43))
        .place(part(cow, "-body"), at(18, 78).scaled(0.38))
        .place(face(cow, part("eyes"), 1), at(-36, -52).scaled(0.5).turned(-24));
}

const ActivityEntry entry{"HeadsUp", scene, icon};

} // namespace
} // namespace art
