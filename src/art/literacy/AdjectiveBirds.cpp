// Adjective birds: a bare tree in the snow, where the birds are the only bright colours.
#include "art/Catalogue.h"
#include "art/things/Effects.h"
#include "com/games/literacy/LIT_AdjectiveBirds.h"

namespace art {
namespace {

using Rules = com::games::LIT_AdjectiveBirds;
namespace birds = com::games::birds;

/// In the order of `birds::colours`, and further apart in hue and lightness than the palette's.
constexpr std::array<Colour, 6> plumage{0xFF8526, 0x1F9448, 0xFFA3CB, 0x7440C0, 0x339FF5, 0xFFE23F};

/// Where things go on one shape of body, from the spot that it stands on.
struct Build {
    // Also part of two picture names, "<name>-body" and "mud-<name>", so a new build needs art for
    // both.
    const char* name;
    Point face;
    Pose wing;
    Pose tail;
    /// The body's front edge, where it holds things.
    Point hand;
    /// The top of the head, scaled to its width.
    Pose crown;
};

/// The plain bird, and then the order of `birds::shapes`.
constexpr std::array<Build, 5> builds{{
    {"plain", {16, -74}, at(-4, -50).scaled(1.15), at(-38, -44).scaled(1.2), {44, -44}, at(4, -98)},
    {"fat", {14, -78}, at(-28, -56), at(-52, -48).scaled(0.8), {54, -42}, at(4, -101).scaled(1.05)},
    {"thin", {4, -90}, at(-3, -58).stretched(0.55, 0.8), at(-8, -28).scaled(0.65), {42, -40}, at(0, -110).scaled(0.75)},
    {"tall", {10, -112}, at(-4, -66).scaled(0.85), at(-22, -58).scaled(0.9), {52, -46}, at(4, -131).scaled(0.85)},
    {"flat", {16, -32}, at(-22, -20).scaled(0.75), at(-56, -12).scaled(0.7), {66, -46}, at(12, -49).scaled(0.9)},
}};

Art part(const std::string& name) {
    return "literacy/adjective-birds#" + name;
}

Symbol blinking(int phase) {
    const int frames = 44 + 5 * phase;
    // Multiplication and remainder run left to right, so phase 4 gives 44 % 37 = 7 and the eyes
    // shut on frame 10 of 64. The result lies between 3 and 39, inside the shortest loop of 44,
    // which leaves open frames on both sides. Since the length grows with the phase, birds of
    // different phases drift out of step.
    const int shut = 3 + phase * 11 % 37;
    return Symbol()
        .place("cast/bird#eyes-open", during(1, shut - 1))
        .place("cast/bird#eyes-closed", on(shut))
        .place("cast/bird#eyes-open", during(shut + 1, frames));
}

// All the accessories start hidden, under the names given here. They take the body's own `lift`,
// or they would be left behind when the bird rises to chirp.
void addAccessories(Symbol& body, const Build& build, const Move& lift) {
    const Pose face = at(build.face), hand = at(build.hand);
    // Dressed up as a friendly bat: the wings spread from below the face, clear of the beak and its little fangs.
    const Pose back = at(build.tail.x - 2, build.face.y + 46).scaled(0.85);
    const auto add = [&](const char* name, const Art& art) { body.child(name, art, hidden, lift); };
    add("scary", Symbol()
                     .place(part("bat-wing"), back)
                     .place(part("bat-wing"), at(-back.x + 8, back.y + 6).flipped().scaled(0.75))
                     .place(part("horns"), build.crown)
                     .place(part("fangs"), face));
    add("dirt", part(std::string("mud-") + build.name));
    // The ball takes its x from the hand but its height from the ground, whatever the build. The
    // cane below does the same.
    add("ball", Symbol().place(part("football"), at(hand.x + 8, -23)).place(part("sweatband"), build.crown));
    add("guitar", Symbol().place(part("guitar"), hand));
    add("old", Symbol().place(part("whiskers"), face));
    add("cane", Symbol().place(part("cane"), at(hand.x + 12, 0)));
    add("pad", Symbol().place(part("pad"), hand).place(part("beret"), build.crown));
    add("paintbrush", Symbol().place(part("brush"), at(build.tail.x - 2, -30)));
}

Symbol body(const Build& build, Colour colour, int phase) {
    // The bird rises by 7 while it chirps. Parts that show at rest alone are placed without this
    // move, as it would do nothing for them.
    const Move lift = [](int frame) { return frame == Rules::chirping ? at(0, -7) : Pose{}; };
    const Pose face = at(build.face).scaled(1.1);
    const Pose beak = face.moved(15, 13);
    Symbol bird;
    bird.stopAt(Rules::resting)
        .place(picture("cast/bird#tail", colour), build.tail, lift)
        .place(picture(std::string("literacy/adjective-birds#") + build.name + "-body", colour), lift)
        .place(picture("cast/bird#arm", colour), build.wing.turned(build.face.y > -40 ? 85 : 40), on(Rules::resting))
        .place(picture("cast/bird#arm-open", colour), build.wing.turned(120), on(Rules::chirping), lift)
        .place(blinking(phase), face, on(Rules::resting))
        .place("cast/bird#eyes-happy", face, on(Rules::chirping), lift)
        .place("cast/bird#mouth-smile", beak, on(Rules::resting))
        .place("cast/bird#mouth-wide", beak, on(Rules::chirping), lift);
    // Added last, so that they lie over the body, eyes and beak.
    addAccessories(bird, build, lift);
    return bird;
}

Symbol anyBird() {
    Symbol bird;
    for (int shape = 0; shape < std::ssize(builds); ++shape) {
        // Colours count from 1 and shapes from 0, as `Bird` takes them, hence the `- 1` for both
        // arrays. Five shapes and six colours give thirty birds, placed on the frames that
        // `frame()` assigns. `plumage` must keep the order of `birds::colours`, or the labels
        // would name the wrong colour.
        for (int colour = 1; colour <= std::ssize(plumage); ++colour) {
            const int frame = birds::Bird{.colour = colour, .shape = shape}.frame();
            bird.label(frame, std::string(builds[shape].name).append(" ").append(birds::colours[colour - 1]))
                .child("bird", body(builds[shape], plumage[colour - 1], frame % 11), on(frame), decor);
        }
    }
    return bird.stopAt(1).place(hitArea({-76, -132, 164, 140}));
}

/// Moved to the bird that has been found.
Symbol song() {
    return Symbol()
        .stopAt(1)
        .label(2, "sing")
        .place(effects::sparkles(120), at(0, -60), on(2))
        .place(effects::confetti(130), at(0, -60), on(2))
        .repeat(3, [](Symbol& self, int i) {
            // The notes set off on frames 1, 3 and 5 and all arrive on 12, so they fan out to (10,
            // -60), (32, -42) and (54, -24).
            const int first = 1 + 2 * i;
            self.place(once(12, "things/effects#note", popIn(first), slide(first, 12, {10.0 + 22 * i, -60.0 + 18 * i})),
                       at(48, -84), on(2));
        });
}

Symbol scene() {
    constexpr std::array<double, 4> perchX{118, 298, 496, 676};
    constexpr std::array<double, 3> perchY{208, 358, 506};
    // Composed once and shared by the perches, since it holds all thirty bodies.
    const Symbol bird = anyBird();
    return Symbol::of<Rules>()
        .place("literacy/winter-tree", decor)
        .repeat(birds::BIRD_NUM,
                [&](Symbol& self, int i) { self.child(numbered("bird_", i), bird, at(perchX[i % 4], perchY[i / 4])); })
        .child("song", song(), decor);
}

// The tall bird is flipped to face the fat one on its left.
Symbol icon() {
    return Symbol()
        .place("literacy/winter-tree", at(-140, -172).scaled(0.62))
        .place(body(builds[3], plumage[3], 0), at(42, 50).scaled(0.85).flipped())
        .place(body(builds[1], plumage[0], 0), at(-28, 50).scaled(0.68));
}

const ActivityEntry entry{"AdjectiveBirds", scene, icon};

} // namespace
} // namespace art
