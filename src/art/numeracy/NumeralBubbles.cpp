// Numeral bubbles: the dog's bath time, with bubbles bouncing between the bathroom's walls.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/controls/Controls.h"
#include "art/things/Effects.h"
#include "com/games/numeracy/NUM_NumeralBubbles.h"

namespace art {
namespace {

using Rules = com::games::NUM_NumeralBubbles;
using com::ui::elements::CustomClickable;

/// The variants of each kind of picture.
constexpr std::array<std::array<const char*, 3>, Rules::TYPES.size()> pictures{
    {{"boat", "car", "bus"}, {"duck"}, {}, {"fish", "frog", "snail"}, {"pear"}, {"shell"}, {"brolly"}, {"bee"}}};

// Ways to spoil a numeral: a mirror image, a half turn, and a quarter turn either way.
constexpr Pose mirrored = Pose{}.flipped();
constexpr Pose upsideDown = Pose{}.turned(180);
constexpr Pose onItsFace = Pose{}.turned(90);
constexpr Pose onItsBack = Pose{}.turned(-90);

/// No wrong form may pass for a numeral. So 0, 1, 8, 10 and 11 fall over, 6 and 9 are never upside down, and 5, whose
/// mirror image is much like a 2, falls over too.
constexpr std::array<std::array<Pose, 2>, Rules::FLIPS.size()> wrongForms{{
    {onItsFace.stretched(0.8, 1.3)},
    {onItsFace},
    {},
    {mirrored, onItsBack},
    {mirrored},
    {onItsFace},
    {mirrored, onItsFace},
    {mirrored, upsideDown},
    {onItsFace, onItsBack},
    {mirrored, onItsBack},
    {onItsFace},
    {onItsFace, onItsBack},
    {mirrored, upsideDown},
}};

Art part(const std::string& name) {
    return "numeracy/bathroom#" + name;
}

Symbol numeral(int number) {
    // Two digits need a smaller size to fit in the same bubble.
    const double size = number < 10 ? 100 : 80;
    return Symbol().place(controls::numeral(std::to_string(number), size), controls::numeralCentre(size));
}

/// Gives the face a labelled frame of its own.
void addFace(Symbol& faces, const std::string& label, const Art& face, Pose pose = {}) {
    // The frame is worked out from the labels already there, so each frame must have exactly one
    // label. A second label on a face, or a label added elsewhere, would leave a gap before the
    // next one.
    const int frame = static_cast<int>(faces.labels().size()) + 1;
    faces.label(frame, label).place(face, pose, on(frame));
}

// Builds three sets of faces, each with labels of its own form: "item3_1" or "number7" among the
// alike, "number7_0" among the wrong forms, and "7" among the easy ones.
Symbol shape() {
    Symbol alike, wrong, easyOdd;
    // TYPES says how many variants of a kind are used, and must not exceed the names listed for
    // it: the unused places in the table are null pointers, which can't be joined to a string.
    for (int kind = 0; kind < std::ssize(pictures); ++kind)
        for (int variant = 0; kind != Rules::leftOut && variant < Rules::TYPES[kind]; ++variant)
            addFace(alike, numbered("item", kind) + numbered("_", variant),
                    std::string("things/words/") + pictures[kind][variant], Pose{}.scaled(0.72));
    // Covers the numbers 0 to 12, one for each row of wrongForms.
    for (int number = 0; number < std::ssize(wrongForms); ++number) {
        const std::string label = numbered("number", number);
        addFace(alike, label, numeral(number));
        // FLIPS must not exceed the poses written in the row. The places left over hold the plain
        // pose, so one form too many would show a correct numeral as a wrong one.
        for (int form = 0; form < Rules::FLIPS[number]; ++form)
            addFace(wrong, label + numbered("_", form), numeral(number), wrongForms[number][form]);
        if (number < Rules::easyNumerals) addFace(easyOdd, std::to_string(number), numeral(number));
    }
    // All three sets go by the name "shape" but on different frames, so the same name reaches
    // whichever set the current frame shows.
    return Symbol()
        .child("shape", alike, on(Rules::alikeFrame))
        .child("shape", wrong, on(Rules::wrongFormFrame))
        .child("shape", easyOdd, on(Rules::easyOddFrame));
}

Symbol bubble() {
    // The film and the face inside it share this move, so they flatten together on frame 2 of the
    // inner clip.
    const Move squashed = keys({{1, Pose{}}, {2, Pose{}.stretched(1.12, 0.82)}});
    // Frame 1 of the outer clip is the whole bubble, and frame 2 replaces it with the spray of its
    // bursting.
    return Symbol::of<com::common::BouncingBubble>()
        .child("bubble", Symbol().lastFrame(2).place(part("bubble"), squashed).child("shape", shape(), squashed), on(1))
        .place(once(2, part("spray"), grow(1, 2, 1.3)), on(2));
}

/// The dog soaks in the tub, and splashes for joy when it plays.
Symbol bather() {
    const cast::Acting acting{.hat = part("suds"), .shadow = false};
    const Pose seat = at(-10, -70);
    Symbol bather;
    // Rests on frame 1. From frame 2 the cheering dog takes the idle one's seat, and the tub is
    // placed after both so that it hides their lower halves.
    bather.stopAt(1)
        .place(cast::dog(Act::Idle, acting), seat, on(1))
        .place(cast::dog(Act::Cheer, acting), seat, from(2))
        .place(part("tub"))
        .place(effects::sparkles(150), at(-10, -240), from(2));
    // Four splashes: one at each side of the dog on frame 2, and another pair on frame 12.
    for (int frame : {2, 12})
        for (double x : {-110, 100}) bather.place(effects::splash(colour::blue, 110), at(x, -150), from(frame));
    // Stopping on 12 holds the cheer instead of running round to the idle dog.
    return bather.sound(2, "Bark").sound(4, "splash").sound(12, "splash", 0.6).stopAt(12);
}

Symbol scene() {
    // No bubbles are placed here: they have an entry of their own below.
    return Symbol::of<Rules>()
        .place(part("room"), decor)
        .child("bather", bather(), at(400, 572), decor)
        .child("pauseButton",
               controls::roundButton(Symbol::of<CustomClickable>(), "controls/controls#pause", colour::blue),
               at(660, 550));
}

Symbol icon() {
    // The pose turns only the numeral, never the film. The icon shows two correct 3s and a larger
    // mirrored one, the odd one out.
    const auto holding = [](Pose pose) { return Symbol().place(part("bubble")).place(numeral(3), pose); };
    return Symbol()
        .place(part("room"), at(-160, -150).scaled(0.4))
        .place(holding({}), at(-42, -40).scaled(0.48))
        .place(holding({}), at(44, -44).scaled(0.4))
        .place(holding(mirrored), at(8, 26).scaled(0.68));
}

const Entry bubbleEntry{"BouncingBubble", bubble};
const ActivityEntry entry{"NumeralBubbles", scene, icon};

} // namespace
} // namespace art
