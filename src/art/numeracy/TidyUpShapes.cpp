// Tidy up shapes: a toymaker's workshop, where the dog tosses shapes into crates.
#include "art/Catalogue.h"
#include "art/numeracy/Seesaw.h"
#include "art/things/Effects.h"
#include "com/games/numeracy/NUM_TidyUpShapes.h"

namespace art {
namespace {

using Rules = com::games::NUM_TidyUpShapes;
using Kind = numeracy::SeesawRun::Kind;

/// A crate's label is the picture "label-" and the sort's name; a shape's picture is that name, "-" and its own.
struct Sort {
    // Begins the file name of each picture of the sort, so it must match the artwork.
    const char* name;
    std::array<const char*, 7> shapes;
};

/// In the order of `Rules::rangeLabels`.
constexpr std::array<Sort, 6> sorts{{
    {"round", {"circle", "button", "clock", "wheel", "biscuit", "orange", "target"}},
    {"oblong", {"rectangle", "door", "envelope", "chocolate", "painting", "book", "window"}},
    {"solid", {"cube", "ball", "cylinder", "cone", "pyramid", "cuboid", "prism"}},
    {"flat", {"square", "circle", "triangle", "pentagon", "star", "rectangle", "oval"}},
    {"even", {"heart", "butterfly", "tree", "arrow", "crown", "rocket", "star"}},
    {"uneven", {"boot", "flag", "snail", "steps", "duck", "boat", "lorry"}},
}};
// The sorts from here on, "even" and "uneven", are told apart by symmetry, so their shapes are
// shown with a mirror line.
constexpr int firstMirrorSort = 4;
constexpr int boxFrames = 18;

// The crates and the seesaw both take their x from here, so they stay in line.
constexpr double boxX(int box) {
    return spread(box, 4, 290);
}

Art shapePicture(const std::string& part) {
    return "numeracy/sorting-shapes#" + part;
}

// One frame for each shape, seven to a sort: shape j of sort i is on frame 1 + 7i + j, counting
// both from 0. The sorts' labels fall on 1, 8, 15, 22, 29 and 36.
Symbol shapeClip() {
    Symbol clip;
    int frame = 1;
    for (int i = 0; i < std::ssize(sorts); ++i) {
        clip.label(frame, Rules::rangeLabels[i]);
        for (const char* shape : sorts[i].shapes) {
            clip.place(shapePicture(std::string(sorts[i].name) + '-' + shape), on(frame));
            // Placed after the shape so that the line lies over it.
            if (i >= firstMirrorSort) clip.place("numeracy/seesaw#mirror-line", on(frame));
            ++frame;
        }
    }
    // The closing label is on frame 43, one past the last shape, so the last sort also has a label
    // to mark its end.
    return clip.label(frame, Rules::rangeLabels.back()).stopAt(1);
}

// The seesaw's passenger and the crate's contents are both made here, so the same frame shows the
// same shape in each.
Symbol shapeHolder() {
    return Symbol().child("creature", shapeClip());
}

// Sort i is on frame i + 1. The crate places this under the child name "dots", although it holds
// pictures.
Symbol labels() {
    std::vector<Art> pictures;
    for (const Sort& sort : sorts) pictures.push_back(shapePicture(std::string("label-") + sort.name));
    return choices(pictures);
}

/// Its origin is the middle of its rim.
Symbol crate() {
    // Begins at the moment of impact, 7 lower and squashed, and is back in shape on boxRestFrame.
    const Move jolt = keys({{1, at(0, 7).stretched(1.05, 0.96)}, {Rules::boxRestFrame, Pose{}}});
    // The shape comes out only once the crate is still: peepOut keeps it invisible on boxRestFrame
    // itself.
    const int peep = Rules::boxRestFrame + 1;
    // The shape is placed between the back and the front, so the front hides it until it rises.
    // The label is inside the front and jolts with it.
    return Symbol()
        .place("numeracy/seesaw#crate-back", jolt)
        .child("creature", shapeHolder(), numeracy::peepOut(peep), decor)
        .place(Symbol().place("numeracy/seesaw#crate").child("dots", labels(), at(0, 80)), jolt)
        .place(effects::sparkles(140), at(0, -30), from(peep + 1))
        .sound(peep, "Sparkle")
        .stopAt(boxFrames);
}

Art jumper(Act act) {
    const cast::Acting acting{.hat = cast::hat(cast::Hat::Hard, colour::yellow), .shadow = false};
    return Symbol().place(cast::dog(act, acting), Pose{}.scaled(0.5));
}

Symbol seesaw() {
    // The run's length comes from the rules but momentOn counts up to the seesaw's own constant,
    // so the two must agree.
    static_assert(Rules::launchFrames == numeracy::launchFrames);
    // The seesaw serves only the middle two of the four crates, the second and third, hence the 2
    // and 3 in the labels.
    constexpr double left = boxX(1), right = boxX(2);
    const auto launch = [](const char* label, int dropFrame, double box) {
        // Works back from the frame on which the rules expect the drop: one on frame 20 would mean
        // a launch from frame 8.
        return numeracy::SeesawRun{Kind::Launch,        label, dropFrame - numeracy::launchDropFrame,
                                   Rules::launchFrames, box,   box};
    };
    // Must stay in order of first frame, as momentOn searches by it. The second launch starts at
    // the right-hand crate with no roll before it, so it is reached by its label. The reset that
    // starts and ends on the left doesn't move, and so makes no rolling sound; it only shows the
    // seesaw without its passenger.
    const std::vector<numeracy::SeesawRun> runs{launch("launch2", Rules::dropFrames[0], left),
                                                launch("launch3", Rules::dropFrames[1], right),
                                                {Kind::Shift, "shift2-3", 60, Rules::shiftFrames, left, right},
                                                {Kind::Reset, "reset2", 87, Rules::resetFrames, left, left},
                                                {Kind::Reset, "reset3", 103, Rules::resetFrames, right, left}};
    return numeracy::seesaw(Symbol(), {"object", shapeHolder(), jumper, colour::green, runs});
}

// The seesaw comes after the crates, so it passes in front of them.
Symbol scene() {
    return Symbol::of<Rules>()
        .place("numeracy/toy-workshop#room", decor)
        .place(cast::bird(Act::Idle, colour::pink), at(724, 272).scaled(0.75).flipped(), decor)
        .repeat(4, [](Symbol& self, int i) { self.child(numbered("box", i), crate(), at(boxX(i), numeracy::boxRim)); })
        .child("seesaw", seesaw(), decor);
}

// The three shapes go between the crate's back and front to look packed inside, with the label
// last, on the front.
Symbol icon() {
    return Symbol()
        .place("numeracy/toy-workshop#room", at(-140, -140).scaled(0.4))
        .place("numeracy/seesaw#crate-back", at(0, 12).scaled(0.6))
        .place(shapePicture("flat-triangle"), at(2, -40).scaled(0.58).turned(8))
        .place(shapePicture("round-circle"), at(-38, -10).scaled(0.55))
        .place(shapePicture("solid-cube"), at(38, -12).scaled(0.55).turned(10))
        .place("numeracy/seesaw#crate", at(0, 12).scaled(0.6))
        .place(shapePicture("label-flat"), at(0, 52).scaled(0.45));
}

const ActivityEntry entry{"TidyUpShapes", scene, icon};

} // namespace
} // namespace art
