/*
 * Holds a numbered table of captions, each with its words, a backdrop and a stack of picture
 * layers, and builds the matching scene from it. Small helpers make the layers, and differ mainly
 * in where the art comes from and whether it hops. Both public functions look up the same table
 * with the same number, so the words and the picture cannot drift apart. The scene puts down the
 * backdrop, then the layers from back to front, and gives the hopping ones a shared move that
 * loops with the clip.
 */
#include "art/literacy/Captions.h"

#include "art/things/Words.h"

#include <cmath>

namespace art::captions {
namespace {

// The length of one hop and also of the whole scene, so the clip repeats exactly when a hop lands.
constexpr int jumpFrames = 6;

// One drawing in a scene. Layers that rest on or in each other must agree on jumps: a hat that
// stayed still would be left behind by its wearer.
struct Layer {
    Art art;
    Pose pose;
    bool jumps = false;
};

/// Back to front.
using Layers = std::vector<Layer>;

// The place is the last part of a name in the caption-places art, so it has to match a drawing
// there. The words point at string literals and so stay valid for as long as the program runs.
struct Caption {
    std::string_view words;
    std::string place;
    Layers layers;
};

// A picture from the word list that hops. Use it for whatever the caption is about, and for things
// that ride along, such as the cap in "a cat in a cap".
Layer actor(std::string_view word, Pose pose) {
    return {things::word(word), pose, true};
}

// The same picture standing still, for what others sit on or beside: in "a peg on a bib" the bib
// is a thing and the peg an actor.
Layer thing(std::string_view word, Pose pose) {
    return {things::word(word), pose};
}

// Each prop has the same fixed place, 78 below the middle, so the back and front halves of a
// container line up without any numbers in the table.
Layer prop(const std::string& part) {
    return {"literacy/caption-props#" + part, at(0, 78)};
}

// Takes the prop's drawing but not its fixed place, and makes it hop. The wig needs this, as it
// has to sit on the pig and move with it.
Layer worn(const std::string& part, Pose pose) {
    return {prop(part).art, pose, true};
}

// Kept apart from afloat because one caption puts the waves between two layers: the ship is behind
// them and the shark in front.
Layer waves() {
    return {"literacy/caption-places#waves", {}};
}

// The one inside is sandwiched between two halves of the container, so the front half hides its
// lower part while it hops. The container itself keeps still. A new container needs both a "-back"
// and a "-front" drawing.
Layers inside(const std::string& container, std::string_view word, Pose pose) {
    return {prop(container + "-back"), actor(word, pose), prop(container + "-front")};
}

// The waves go on last, over the front of the boat, so that it sits in the water and not on top of
// it.
Layers afloat(std::string_view word, Pose pose) {
    Layers layers = inside("boat", word, pose);
    layers.push_back(waves());
    return layers;
}

/// Two rows of the same thing, to be counted.
Layers rows(std::string_view word, int across, Point spacing, double scale) {
    // The remainder gives the column and the quotient the row. With five across, i = 7 is column 2
    // of row 1, and the loop makes ten nuts; three across makes the six bugs. The number in the
    // caption has to be twice the value of across.
    Layers layers;
    for (int i = 0; i < 2 * across; ++i) {
        const Point place{spread(i % across, across, spacing.x, 0), spread(i / across, 2, spacing.y, 6)};
        layers.push_back(actor(word, at(place).scaled(scale)));
    }
    return layers;
}

/// No scene may hold all the things that another caption of its range names.
const Caption& caption(int number) {
    // Built once, on the first call, and kept, so the references handed out stay valid. The
    // position in the list is the caption's number, so inserting or moving a line renumbers those
    // after it. The list must have exactly count entries: more will not compile, while fewer leave
    // empty captions at the end. The order within an entry matters too: in "a king in the rain"
    // the rain comes after the king to fall in front of him, and in "a chick in a boot" the boot
    // comes last to hide the chick's feet.
    static const std::array<Caption, count> all{{
        {"a cat on a mat", "room", {prop("mat"), actor("cat", at(2, 10).scaled(0.95))}},
        {"a dog on a log", "field", {prop("log"), actor("dog", at(2, -18).scaled(0.85))}},
        {"a bug on a rug", "room", {prop("rug"), actor("bug", at(0, 18).scaled(0.7))}},
        {"a hen on a log", "field", {prop("log"), actor("hen", at(0, -26).scaled(0.85))}},
        {"a rat and a tin",
         "kitchen",
         {thing("tin", at(52, 26).scaled(0.85)), actor("rat", at(-44, 40).scaled(0.95).flipped())}},
        {"a pig in mud", "field", inside("mud", "pig", at(0, 12).scaled(1.1))},
        {"a cat in a cap",
         "room",
         {prop("shadow"), actor("cat", at(2, 18).scaled(1.05)), actor("cap", at(-10, -44).scaled(0.58))}},
        {"a dog in a hat",
         "field",
         {prop("shadow"), actor("dog", at(0, 24).scaled(0.95)), actor("hat", at(0, -48).scaled(0.52))}},
        {"a rat in a mug", "kitchen", inside("mug", "rat", at(-2, -12).scaled(0.85).turned(50))},
        {"a hen in a pot", "kitchen", inside("pot", "hen", at(0, 4).scaled(0.8))},
        {"a fox in a box", "room", inside("box", "fox", at(6, -12).scaled(0.95))},
        {"a cat in a bag", "room", inside("bag", "cat", at(3, 2).scaled(0.8))},
        {"a pig in bed", "bedroom", inside("bed", "pig", at(-24, 10).scaled(0.85))},
        {"a cub in a cot", "bedroom", inside("cot", "cub", at(0, 2).scaled(0.95))},
        {"a bug in a net", "field", inside("net", "bug", at(0, 22).scaled(0.65))},
        {"a dog in a van", "road", inside("van", "dog", at(38, 12).scaled(0.62))},
        {"a bat in a bin", "field", inside("bin", "bat", at(0, -20))},
        {"ham in a pan", "kitchen", inside("pan", "ham", at(0, 30).scaled(0.8))},
        {"a nut in a cup", "kitchen", inside("cup", "nut", at(0, -4).scaled(0.7))},
        {"a pig in a wig",
         "field",
         {prop("shadow"), actor("pig", at(4, 30).scaled(1.05)), worn("wig", at(-20, -17).scaled(0.9))}},
        {"a map and a pen", "room", {thing("map", at(-42, 22).scaled(0.9)), actor("pen", at(58, 20).scaled(0.8))}},
        {"a bun and jam", "kitchen", {actor("bun", at(-48, 28).scaled(0.8)), thing("jam", at(52, 22).scaled(0.85))}},
        {"a mop and a tap", "kitchen", {actor("mop", at(-48, 16)), thing("tap", at(50, 0).scaled(0.8))}},
        {"a cat and a dog", "field", {actor("cat", at(-50, 24).scaled(0.85)), actor("dog", at(50, 24).scaled(0.85))}},
        {"a peg on a bib",
         "field",
         {prop("line"), thing("bib", at(0, 10)), actor("peg", at(4, -47).scaled(0.6).turned(-40))}},
        {"a pin in a map", "room", {thing("map", at(0, 18).scaled(1.15)), actor("pin", at(22, -30).scaled(0.6))}},
        {"a red bus", "road", {actor("bus", at(0, 4).scaled(1.4))}},
        {"a jet and the sun", "field", {thing("sun", at(66, -46).scaled(0.62)), actor("jet", at(-32, -4))}},
        {"ten nuts", "kitchen", rows("nut", 5, {40, 66}, 0.42)},
        {"six bugs", "field", rows("bug", 3, {66, 72}, 0.52)},
        {"a bun in a bag", "kitchen", inside("bag", "bun", at(0, 2).scaled(0.65))},
        {"a ram on a box", "room", {prop("shut-box"), actor("ram", at(0, -30).scaled(0.85))}},
        {"a fox on a rug", "bedroom", {prop("rug"), actor("fox", at(4, 6).scaled(0.95))}},
        {"a hat on a jug", "kitchen", {thing("jug", at(0, 26).scaled(0.9)), actor("hat", at(-4, -44).scaled(0.58))}},
        {"a bug on a bun",
         "kitchen",
         {thing("bun", at(0, 26).scaled(1.1)), actor("bug", at(30, -6).scaled(0.55).turned(30))}},
        {"a pen in a mug", "room", inside("mug", "pen", at(2, -18).scaled(0.85).turned(-20))},
        {"The cat is in bed.", "bedroom", inside("bed", "cat", at(-30, 0).scaled(0.85))},
        {"The pig is in a van.", "road", inside("van", "pig", at(28, 0).scaled(0.66).flipped())},
        {"The hen is on a box.", "field", {prop("shut-box"), actor("hen", at(0, -30).scaled(0.8))}},
        {"The rat is in a pan.", "kitchen", inside("pan", "rat", at(0, 22))},
        {"The dog is in mud.", "field", inside("mud", "dog", at(0, 8).scaled(0.95))},
        {"The fox is on a log.", "field", {prop("log"), actor("fox", at(4, -18).scaled(0.85))}},
        {"The cub has a bun.", "room", {actor("cub", at(36, 20).scaled(1.05)), actor("bun", at(-58, 46).scaled(0.62))}},
        {"The hen has a hat.",
         "field",
         {prop("shadow"), actor("hen", at(4, 24).scaled(0.95)), actor("hat", at(-19, -34).scaled(0.5).turned(-10))}},
        {"The rat has a nut.",
         "room",
         {prop("shadow"), actor("rat", at(24, 40).scaled(1.1)), actor("nut", at(-58, 40).scaled(0.55))}},
        {"The dog has a nut.",
         "bedroom",
         {prop("shadow"), actor("dog", at(-8, 16).scaled(1.05)), actor("nut", at(-14, 44).scaled(0.5))}},
        {"The hen is in a cot.", "bedroom", inside("cot", "hen", at(0, -2).scaled(0.95))},
        {"The pig is on a mat.", "room", {prop("mat"), actor("pig", at(0, 22).scaled(0.9))}},
        {"The bat has a cap.", "field", {actor("bat", at(0, 14).scaled(1.5)), actor("cap", at(-6, -36).scaled(0.48))}},
        {"The ram is on a rug.", "room", {prop("rug"), actor("ram", at(0, 4).scaled(0.9))}},
        {"The cub is in a box.", "room", inside("box", "cub", at(0, -10).scaled(0.9))},
        {"a duck in a sack", "field", inside("sack", "duck", at(0, -2).scaled(0.85))},
        {"a fish in a dish", "kitchen", inside("dish", "fish", at(0, 14).scaled(0.9))},
        {"a goat in a boat", "sea", afloat("goat", at(-16, 0).scaled(0.95))},
        {"a sheep in a car", "road", inside("car", "sheep", at(-4, 4).scaled(0.85).flipped())},
        {"a chick on a chair",
         "room",
         {thing("chair", at(0, 12).scaled(1.15)), actor("chick", at(0, -6).scaled(0.55))}},
        {"a shark in the bath", "kitchen", inside("bath", "shark", at(-8, -14).scaled(1.05).turned(15))},
        {"a toad on a book", "room", {prop("book"), actor("toad", at(2, -8).scaled(0.85))}},
        {"a moth and the moon",
         "night",
         {thing("moon", at(48, -26).scaled(0.85)), actor("moth", at(-46, 26).scaled(0.8).turned(15))}},
        {"a king in the rain", "field", {actor("king", at(0, 32).scaled(0.92)), prop("rain")}},
        {"a ring and a shell",
         "beach",
         {thing("shell", at(-44, 24).scaled(0.9)), actor("ring", at(56, 26).scaled(0.78))}},
        {"a fork and a pie",
         "kitchen",
         {actor("pie", at(30, 24)), thing("fork", at(-68, 16).scaled(0.85).turned(-35))}},
        {"a bee on a boot", "field", {thing("boot", at(0, 28).scaled(0.9)), actor("bee", at(10, -44).scaled(0.58))}},
        {"a coat on a hook", "room", {prop("hook"), actor("coat", at(2, 28).scaled(0.98))}},
        {"a coin in a sock", "bedroom", {actor("coin", at(14, -42).scaled(0.5)), thing("sock", at(0, 24))}},
        {"a torch and a book",
         "bedroom",
         {actor("torch", at(-50, 26).scaled(0.8)), thing("book", at(54, 20).scaled(0.85))}},
        {"a ship and a shark",
         "sea",
         {thing("ship", at(-42, -8).scaled(0.95)), waves(), actor("shark", at(50, 46).scaled(0.85))}},
        {"a bell on a chain",
         "room",
         {thing("chain", at(2, -46).scaled(0.6).turned(-45)), actor("bell", at(0, 26).scaled(0.9))}},
        {"a snail on a shed",
         "field",
         {thing("shed", at(0, 30).scaled(0.92)), actor("snail", at(14, -36).scaled(0.58).turned(20))}},
        {"soap in a dish", "kitchen", inside("dish", "soap", at(0, 10).scaled(0.9))},
        {"a jeep on a hill", "field", {prop("hill"), actor("jeep", at(0, -24).scaled(0.85))}},
        {"a chick in a boot",
         "field",
         {actor("chick", at(15, -32).scaled(0.62)), thing("boot", at(0, 30).scaled(0.9))}},
        {"The goat is in a cart.", "field", inside("cart", "goat", at(0, -18).scaled(0.95))},
        {"The sheep is on a hill.", "field", {prop("hill"), actor("sheep", at(0, -24).scaled(0.85))}},
        {"a king and a fish",
         "room",
         {actor("king", at(-34, 24).scaled(1.1)), actor("fish", at(52, 26).scaled(0.8).turned(-20))}},
        {"The toad is in a pond.", "pond", {actor("toad", at(0, 12).scaled(0.9)), prop("ripples")}},
        {"The chick has a horn.",
         "field",
         {prop("shadow"), actor("chick", at(-40, 26).scaled(0.9)), actor("horn", at(38, 22).scaled(0.8))}},
        {"The cook has a pie.",
         "kitchen",
         {actor("cook", at(-38, 20).scaled(1.05)), thing("pie", at(60, 40).scaled(0.7))}},
        {"The shark has a ring.",
         "deep",
         {actor("shark", at(22, -4).scaled(1.2)), actor("ring", at(-66, 26).scaled(0.55))}},
        {"The moth is on a coat.",
         "room",
         {thing("coat", at(0, 6).scaled(1.3)), actor("moth", at(4, 20).scaled(0.78).turned(15))}},
        {"The bee is on a bush.",
         "field",
         {thing("bush", at(0, 32).scaled(1.15)), actor("bee", at(0, -30).scaled(0.65))}},
        {"The fish is in a net.", "deep", inside("net", "fish", at(0, 12).scaled(0.85).turned(20))},
        {"The snail is on a train.", "field", {thing("train", at(0, 28)), actor("snail", at(34, -40).scaled(0.58))}},
        {"The sheep is in the rain.", "field", {actor("sheep", at(0, 34).scaled(0.9)), prop("rain")}},
        {"The king is in the bath.", "kitchen", inside("bath", "king", at(-8, -14).scaled(0.9))},
        {"The goat is on the roof.",
         "field",
         {thing("roof", at(0, 34).scaled(0.95)), actor("goat", at(-8, -38).scaled(0.68))}},
        {"The chick is on the moon.",
         "night",
         {thing("moon", at(0, 8).scaled(1.3)), actor("chick", at(26, 14).scaled(0.55))}},
        {"The toad is in a boat.", "sea", afloat("toad", at(-18, 4).scaled(0.8))},
    }};
    // Numbers start at 1, so caption 1 is "a cat on a mat". Zero or a number above count makes
    // at() throw std::out_of_range instead of reading outside the table.
    return all.at(number - 1);
}

/// Without squash or tilt, so that a hat stays on its head.
Pose jump(int frame) {
    // Up is negative. The absolute value folds the lower half of the wave upwards, so a wave of 12
    // frames becomes two equal hops of 6, and the figure does not sink below its place. The height
    // depends on the frame alone, so everything that hops in a scene moves in step.
    return at(0, -9 * std::abs(wave(frame, 2 * jumpFrames)));
}

} // namespace

// Takes the same number as scene(), counted from 1. The view is of a literal, so the caller may
// keep it.
std::string_view words(int number) {
    return caption(number).words;
}

// Builds a new symbol at each call; only the table behind it is shared.
Symbol scene(int number) {
    const Caption& shown = caption(number);
    // The backdrop has to go in before the layers, or it would cover them.
    Symbol picture = Symbol().lastFrame(jumpFrames).place("literacy/caption-places#" + shown.place);
    for (const Layer& layer : shown.layers) {
        // A still layer gets no move at all, so its pose from the table is final. For a hopping
        // one the pose is the spot it lands on.
        if (layer.jumps)
            picture.place(layer.art, layer.pose, Move(jump));
        else
            picture.place(layer.art, layer.pose);
    }
    return picture;
}

} // namespace art::captions
