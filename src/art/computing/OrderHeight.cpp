// Order height: feeding time at the zoo, with a bunch of leaves hung at each giraffe's height.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/things/Effects.h"
#include "com/games/computing/ICT_OrderHeight.h"

namespace art {
namespace {

using Rules = com::games::ICT_OrderHeight;

/// How far above its hooves each giraffe's head turns. The hardest level's seven go up in even steps.
constexpr std::array<double, Rules::heightCount> neckTops{62, 85, 96, 108, 131, 142, 154, 177, 200};
constexpr double neckX = -8;
constexpr double terraceY = 326;
constexpr double yardY = 588;
constexpr int feastEnd = 26;

struct Layout {
    double scale, slotSpacing, lineSpacing;
};
// Indexed by level without a check, so the count that scene() repeats layOut for must not go above
// three. The spacing shrinks as the rows grow longer.
constexpr std::array<Layout, 3> layouts{{{1.22, 190, 150}, {1.22, 140, 96}, {1, 106, 68}}};

Art part(const std::string& name) {
    return "computing/giraffes#" + name;
}

Art body(int height) {
    return part(numbered("body", height));
}

// Heights count from 1 and the table from 0, and up is negative: height 1 gives (-8, -62). The
// live head, the ghost's head and the leaves all take their place from here, so a changed neck
// moves them together.
Pose headPose(int height) {
    return at(neckX, -neckTops[height - 1]);
}

Symbol calmFace(int height) {
    // Each height blinks at its own frame, from 5 for the shortest to 45 for the tallest, so that
    // a row never blinks in step. The blink must stay between 2 and 51 to leave open eyes on both
    // sides of it within the 52 frames.
    const int blink = 5 * height;
    return Symbol()
        .place(part("head"))
        .place(part("smile"))
        .place(part("eyes"), during(1, blink - 1))
        .place(part("eyes-happy"), on(blink))
        .place(part("eyes"), during(blink + 1, 52));
}

Symbol munchingFace() {
    return Symbol().place(part("head")).place(part("eyes-happy")).place(flipbook({part("munch"), part("chew")}, 2));
}

/// It leans over to the leaves, tugs off a mouthful and wags as it chews.
Symbol head(int height) {
    // Frame 2 draws back, frame 5 lunges at the leaves and frame 8 is upright again. The chewing
    // sway starts at 9, so that the two turns do not add up.
    const Move bite = keys({{1, {}}, {2, at(-3, 0).turned(-10)}, {5, at(9, -2).turned(24), Ease::Out}, {8, {}}});
    return Symbol()
        .place(calmFace(height), on(1))
        .place(munchingFace(), during(2, feastEnd), bite, between(9, feastEnd - 1, sway(13, 8)))
        .place(effects::hearts(), at(0, -30).scaled(0.55), from(8));
}

Symbol giraffe() {
    // One clip holds every giraffe, and its frame number is the height. It stops on frame 1, so
    // whoever uses it must send it to the right frame. The hit area goes from the hooves to 46
    // above the head's pivot, which makes it 108 tall for height 1 and 246 for height 9.
    return Symbol().stopAt(1).repeat(Rules::heightCount, [](Symbol& self, int i) {
        const int height = i + 1;
        const double top = neckTops[i] + 46;
        self.place(hitArea({-34, -top, 68, top}), on(height))
            .place(body(height), on(height))
            .child("head", head(height), headPose(height), on(height));
    });
}

Symbol stall(int height) {
    // The string ends 10 above the leaves' own origin and goes up far enough for its top to be
    // covered by the canopy. The leaves hang 44 to the right of the head's pivot and 8 above it,
    // within reach of the bite.
    const Symbol leaves = Symbol().place(box({-1.5, -300, 3, 290}, 0xB98A5E)).place(part("leaves"));
    return Symbol().place(part("mat")).place(leaves, headPose(height).moved(44, -8));
}

/// The shadow of who belongs in an empty place, which shows which end of the row is which.
Symbol ghost(int height) {
    return Symbol().place(body(height)).place(part("head"), headPose(height));
}

void layOut(Symbol& scene, int level) {
    const Layout layout = layouts[level];
    const std::vector<int> row = Rules::options(level);
    const int count = static_cast<int>(row.size());
    const Option frame = on(level + 1);
    const Art anyGiraffe = giraffe();
    const auto slot = [&](int i) {
        return at(spread(i, count, layout.slotSpacing, 394), terraceY).scaled(layout.scale);
    };
    // What is placed later lies on top, so the canopy has to follow the stalls, and the giraffes
    // have to follow the canopy. The answers and the creatures are numbered alike from 0 and share
    // one symbol. Everything is shown on the level's own frame, level + 1.
    for (int i = 0; i < count; ++i) scene.place(stall(row[i]), slot(i), frame, decor);
    for (int i : {0, count - 1})
        scene.child(numbered("ghost", i), ghost(row[i]), slot(i), tinted(0x8FCFC4, 1), frame, decor);
    scene.place("computing/zoo#canopy", frame, decor);
    for (int i = 0; i < count; ++i) scene.child(numbered("answer", i), anyGiraffe, slot(i), frame, decor);
    for (int i = 0; i < count; ++i)
        scene.child(numbered("creature", i), anyGiraffe,
                    at(spread(i, count, layout.lineSpacing), yardY).scaled(layout.scale), frame);
}

Symbol scene() {
    cast::TownLook keeper = cast::townLook(2);
    keeper.colour = colour::green;
    keeper.hat = cast::Hat::Sun;
    keeper.hatColour = colour::cream;
    return Symbol::of<Rules>()
        .place("computing/zoo#yard", decor)
        .place(cast::townsman(Act::Idle, keeper), at(80, 500).scaled(0.95), decor)
        .place(cast::bird(Act::Idle, colour::red), at(724, 440).scaled(0.6).flipped(), decor)
        .repeat(3, layOut);
}

Symbol icon() {
    constexpr std::array heights{4, 2, 1};
    return Symbol().place("computing/zoo#yard", at(-320, -200).scaled(0.8)).repeat(3, [&](Symbol& self, int i) {
        const Pose pose = headPose(heights[i]);
        Symbol still = Symbol().place(body(heights[i]));
        for (const char* name : {"head", "smile", "eyes"}) still.place(part(name), pose);
        self.place(still, at(spread(i, 3, 51, 3), 66).scaled(0.84));
    });
}

const ActivityEntry entry{"OrderHeight", scene, icon};

} // namespace
} // namespace art
