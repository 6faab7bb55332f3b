// Tilting: a monkey's shelf in the jungle at sundown, with a basket under each end.
#include "art/Catalogue.h"
#include "art/computing/MotionHint.h"
#include "art/things/Effects.h"
#include "com/games/computing/ICT_Tilting.h"

namespace art {
namespace {

using Rules = com::games::ICT_Tilting;

// The height of both baskets' origins; the slots below are offsets from that point, and a negative
// y is higher up.
constexpr double basketRim = 436;
constexpr std::array<Point, 4> basketSlots{{{-38, -8}, {38, -8}, {0, -14}, {0, -50}}};

Art part(const std::string& name) {
    return "computing/jungle#" + name;
}

Symbol head(const Art& eyes, const std::string& mouth) {
    return Symbol().place(part("monkey-head")).place(eyes).place(part(mouth));
}

/// Standing on its origin, with its arms turned so far up from hanging.
Symbol monkeyPose(const Art& face, double arms, double swing, int period) {
    // The arm art hangs down, so a negative turn raises it: 22 is a relaxed arm and 112 is above
    // the shoulder. The sway has the same period as the loop, so the swing closes without a jerk.
    const Symbol arm = looping(period, part("monkey-arm"), Pose{}.turned(-arms), sway(swing, period));
    // One arm symbol serves both sides, the second flipped, so they swing as mirror images. The
    // face sways over twice the arms' period, which keeps the two from moving in step.
    return Symbol()
        .place(swaying(part("monkey-tail"), 9), at(-26, -30))
        .place(arm, at(26, -84))
        .place(arm, at(-26, -84).flipped())
        .place(part("monkey-body"))
        .place(swaying(face, 4, 2 * period), at(0, -128));
}

Symbol restingMonkey() {
    // The happy eyes show for just the last 2 of 36 frames, which reads as a blink.
    const Symbol eyes = Symbol().place(part("eyes-open"), during(1, 34)).place(part("eyes-happy"), during(35, 36));
    return monkeyPose(head(eyes, "mouth-smile"), 22, 5, 24);
}

Symbol cheeringMonkey() {
    return monkeyPose(head(part("eyes-happy"), "mouth-open"), 112, 20, 6);
}

/// It hops to one basket and then the other, and home again.
Symbol monkey() {
    // Four legs of nine frames: 2 to 11, 11 to 20, 20 to 29 and 29 to 38. The four hops given to
    // the cheering monkey span the same 36 frames, so each landing falls on a key; change the two
    // together.
    const Move dance = keys({{2, {}}, {11, at(-120, 0)}, {20, at(0, 0)}, {29, at(120, 0)}, {38, {}}});
    // Frame 1 is the resting monkey, and "correct" starts the cheer on frame 2. The shadow takes
    // the dance but not the hop, so it stays on the ground while he leaves it.
    return Symbol()
        .label(2, "correct")
        .place(part("shadow"), dance)
        .place(restingMonkey(), on(1))
        .place(cheeringMonkey(), from(2), dance, hop(2, 38, 46, 4))
        .place(effects::confetti(320), at(0, -120), from(3))
        .place(effects::hearts(), at(0, -180), from(22))
        .sound(3, "TiltMonkey")
        .stopAt(Rules::celebrated + 1);
}

/// What has been sorted tumbles from the end of the shelf, at `fromShelf`, into its place in the basket.
Symbol marker(const Art& item, Point fromShelf) {
    // Rests on frame 1 until "fall" is played. The drop lasts from frame 2 to 6, where the squash,
    // the sparkles and the "Ding" meet. The 1.4 multiplies the 0.7 of the resting item, so it
    // leaves the shelf at 0.98, near the size of the rolling one, and shrinks on the way down.
    return Symbol()
        .stopAt(1)
        .label(2, "fall")
        .place(item, Pose{}.scaled(0.7), keys({{2, at(fromShelf).scaled(1.4).turned(70)}, {6, {}, Ease::In}}),
               squash(6))
        .place(effects::sparkles(60), from(6))
        .sound(6, "Ding")
        .stopAt(16);
}

// The order gives the depth: back of the basket, then the items, then its front, which hides their
// lower parts, and the sign on top.
void placeBasket(Symbol& scene, const std::string& kind, double x, double shelfEnd) {
    scene.place(part("basket-back"), at(x, basketRim));
    for (int i = 0; i < std::ssize(basketSlots); ++i) {
        const Point slot = Point{x, basketRim} + basketSlots[i];
        // The marker is placed at its slot, so the end of the shelf has to be given relative to
        // that slot. For the first mango the slot is (88 - 38, 436 - 8) = (50, 428), and that is
        // subtracted from the shelf end.
        scene.child(numbered(kind, i), marker(part(kind), Point{shelfEnd, Rules::shelfY} - slot), at(slot));
    }
    scene.place(part("basket"), at(x, basketRim)).child(kind + "Sign", part(kind), at(x, basketRim + 40).scaled(0.6));
}

Symbol scene() {
    Symbol scene =
        Symbol::of<Rules>()
            .place(part("backdrop"))
            .place(drifting(bobbing(picture("things/scenery#butterfly", colour::blue), 10), 40, 120), at(250, 200))
            .place(part("shelf"), at(400, Rules::shelfY + 42))
            .child("hint", motionHint(Gesture::Lean), at(530, 176));
    // The extra 15 carries the start of the fall past the end of the shelf on either side. The
    // baskets at 88 and 712 lie equally far from the middle, 400.
    placeBasket(scene, "mango", 88, Rules::leftEnd - 15);
    placeBasket(scene, "donut", 712, Rules::rightEnd + 15);
    return scene.child("monkey", monkey(), at(400, 584).scaled(0.94))
        .child("rollingObj", choices({part("mango"), part("donut")}), at(400, Rules::shelfY));
}

Symbol icon() {
    // The tan box is 3 smaller on each side and its corner radius 3 less, 5 against 8, which
    // leaves an even ink outline.
    const Symbol shelf = Symbol()
                             .place(box({-76, 0, 152, 16}, colour::ink, 8))
                             .place(box({-73, 3, 146, 10}, colour::tan, 5))
                             .place(part("mango"), at(-36, -29).scaled(0.72))
                             .place(part("donut"), at(36, -29).scaled(0.72));
    return Symbol()
        .place(part("backdrop"), at(-120, -90).scaled(0.3))
        .place(head(part("eyes-open"), "mouth-open"), at(0, 48).scaled(0.75))
        .place(shelf, at(0, -2).turned(-9));
}

// Nothing refers to this object by name: its work is done by its constructor, during static
// initialisation. It is given the builder functions, not finished symbols.
const ActivityEntry entry{"Tilting", scene, icon};

} // namespace
} // namespace art
