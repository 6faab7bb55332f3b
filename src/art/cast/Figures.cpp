// How each member of the cast is put together from the parts on its sheet.
#include "art/cast/Rig.h"

#include <array>

namespace art::cast {
namespace {

using Bones = std::vector<Bone>;
using Tint = std::optional<Colour>;

// Groups are given from back to front, because `perform` places bones in list order and later ones
// cover earlier ones. Moving a group within a `join` changes what hides what.
Bones join(std::initializer_list<Bones> groups) {
    Bones all;
    for (const Bones& group : groups) all.insert(all.end(), group.begin(), group.end());
    return all;
}

// The bones are built before the choice is made, so even an unwanted one needs a name that can be
// looked up. The name tables therefore keep an empty entry for no hat and for a plain face.
Bones onlyIf(bool wanted, const Bones& bones) {
    return wanted ? bones : Bones{};
}

Bones fixed(std::string part, Point at = {}, Tint colour = {}) {
    return {{.part = std::move(part), .at = at, .colour = colour}};
}

Bones onHead(std::string part, Point at = {}, Tint colour = {}, double width = 1) {
    return {{.part = std::move(part), .at = at, .colour = colour, .onHead = true, .width = width}};
}

// `whose` goes before the eyes alone, so kin with eyes of their own still share one set of mouths.
// Both points are measured from the neck and must agree with the rig's anchors: the dog's neck at
// -106 and eyes at -55 make its eye anchor -161.
Bones face(Point eyes, Point mouth, double width = 1, const std::string& whose = {}) {
    return {{.part = whose + "eyes", .at = eyes, .joint = Joint::Eyes, .onHead = true, .width = width},
            {.part = "mouth", .at = mouth, .joint = Joint::Mouth, .onHead = true, .width = width}};
}

/// The limb on our left, made from the one on our right.
Bone mirror(Bone bone) {
    bone.side = Side::Left;
    bone.mirrored = true;
    return bone;
}

// The mirrored limb comes first, so the right one covers it where the two overlap.
Bones both(const Bone& bone) {
    return {mirror(bone), bone};
}

/// A pair of arms, or of the hands on them, shown while the pose asks for that hand.
Bones arms(const std::string& part, Hand hand, Point shoulder, Tint colour = {}, double angle = 0) {
    // Indexed by the value of `hand`, so the endings must keep the order in which `Hand` lists its
    // values. `at` throws for a value beyond the fourth.
    constexpr std::array endings{"", "-open", "-hold", "-up"};
    return both({.part = part + endings.at(static_cast<size_t>(hand)),
                 .at = shoulder,
                 .colour = colour,
                 .joint = Joint::Arm,
                 .angle = angle,
                 .hand = hand});
}

/// A limb seen from the side.
Bones swinging(std::string part, Joint joint, Side side, Point at, Tint colour = {}, double swing = 1) {
    return {{.part = std::move(part), .at = at, .colour = colour, .joint = joint, .turn = -swing, .side = side}};
}

/// Two short legs seen from the side. They slide more than they swing, to lengthen the stride.
Bones striding(Point hip, double stride, Tint colour = {}) {
    const Bone far{.part = "leg", .at = hip, .colour = colour, .joint = Joint::Leg, .turn = -.6, .slide = {stride, 0}};
    // The near leg is a copy, so both have the same stride; its side makes it follow the left half
    // of `Posture::legs`. It stands 4 further back and is listed last, to pass in front of the far
    // one.
    Bone near = far;
    near.side = Side::Left;
    near.at.x -= 4;
    return {far, near};
}

/// What differs between the dog and the cat.
struct Pet {
    Bone tail, sideTail, ear, nearEar, farEar;
    // The neck and shoulder are measured from the ground, up being negative, while the eyes and
    // mouth are measured from the neck.
    double neck, shoulder, eyes, mouth;
    Point sideMouth;
    bool earsInFront;
};

// Arms are listed once for each hand, at the depth which that hand needs: raised arms go behind
// the body, the others in front of it. A new value of `Hand` would need a pair of its own here, or
// the arms would vanish in that pose.
View sitting(const Pet& pet) {
    const Bones head = onHead("head"), ears = both(pet.ear);
    return {.neck = {0, pet.neck},
            .bones = join({{pet.tail},
                           arms("arm", Hand::Overhead, {24, pet.shoulder}),
                           fixed("body"),
                           both({.part = "leg", .at = {48, 0}, .joint = Joint::Leg, .slide = {.1, -.2}}),
                           arms("arm", Hand::Rest, {18, pet.shoulder}),
                           arms("arm", Hand::Open, {25, pet.shoulder}),
                           arms("arm", Hand::Hold, {26, pet.shoulder - 4}),
                           fixed("collar", {0, pet.neck + 3}),
                           pet.earsInFront ? join({head, ears}) : join({ears, head}),
                           face({0, pet.eyes}, {0, pet.mouth})})};
}

// The forelegs are arms to the posture and the hind legs are legs, so the same routines can drive
// two legs or four. In Walk the left arm and the right leg both start at -28, which moves diagonal
// pairs together.
View trotting(const Pet& pet) {
    const Bones head = onHead("side-head");
    return {.neck = {42, pet.neck + 2},
            .bones = join({{pet.sideTail},
                           swinging("side-leg-far", Joint::Leg, Side::Right, {-34, -51}),
                           swinging("side-leg-far", Joint::Arm, Side::Right, {36, -51}),
                           fixed("side-body"),
                           swinging("side-leg", Joint::Leg, Side::Left, {-40, -50}),
                           swinging("side-leg", Joint::Arm, Side::Left, {28, -50}),
                           fixed("side-collar", {40, pet.neck + 8}),
                           {pet.farEar},
                           pet.earsInFront ? join({head, {pet.nearEar}}) : join({{pet.nearEar}, head}),
                           face({15, pet.eyes}, pet.sideMouth, .85)}),
            .shadow = 1.15};
}

Bone ear(Point at, double angle, double turn) {
    return {.part = "ear", .at = at, .joint = Joint::Ear, .onHead = true, .angle = angle, .turn = turn};
}

template <class Enum, size_t N>
std::string named(const char* stem, Enum value, const std::array<const char*, N>& names) {
    // The names must stand in the order of the enum's values, as the value is the index:
    // `Hat::Cap` is 1 and gives "hat-cap". `at` throws if an enum outgrows its table.
    return stem + std::string(names.at(static_cast<size_t>(value)));
}

Bones townHead(const TownLook& look, bool fromSide) {
    constexpr std::array hairs{"short", "curly", "spiky", "bob", "bunches", "bun", "bald"};
    constexpr std::array faces{"", "glasses", "moustache", "beard", "freckles"};
    const double x = fromSide ? 10 : 0, width = fromSide ? .85 : 1;
    const bool hatted = look.hat != Hat::None;
    // Spiky hair or a bun would stick out through a hat, so under one it gives way to the short
    // hair.
    const bool pokesThrough = hatted && (look.hair == Hair::Spiky || look.hair == Hair::Bun);
    const bool showsNape = fromSide && look.hair != Hair::Bob && look.hair != Hair::Bald;
    const Bones trim = onHead(named("face-", look.face, faces), {x, 0}, look.hairColour, width);
    // The trim is offered at two depths, and at most one is taken: a beard lies beneath the mouth,
    // while glasses, a moustache or freckles go over the nose. A plain face takes neither.
    return join({
        onHead(fromSide ? "side-head" : "head", {}, look.skin),
        onlyIf(look.face == Face::Beard, trim),
        onlyIf(showsNape, onHead("nape", {}, look.hairColour)),
        onHead(named("hair-", pokesThrough ? Hair::Short : look.hair, hairs), {}, look.hairColour),
        onlyIf(showsNape, onHead("side-ear", {}, look.skin)),
        face({x, -31}, {x * 1.2, -13}, width),
        onHead("nose", {x * 1.4, -22}),
        onlyIf(look.face != Face::Beard && look.face != Face::Plain, trim),
        onlyIf(hatted, onHead(hatPart(look.hat), {}, look.hatColour)),
    });
}

} // namespace

std::string hatPart(Hat hat) {
    return named("hat-", hat, std::array{"", "cap", "bobble", "top", "hard", "sun", "party"});
}

Rig dogRig() {
    const Pet dog{.tail = {.part = "tail", .at = {-40, -32}, .joint = Joint::Tail, .turn = 1},
                  .sideTail = {.part = "tail", .at = {-52, -76}, .joint = Joint::Tail, .angle = 14, .turn = 1},
                  .ear = ear({42, -88}, 0, -1),
                  .nearEar = mirror(ear({26, -84}, 0, -1)),
                  .farEar = ear({32, -86}, -6, -.3),
                  .neck = -106,
                  .shoulder = -82,
                  .eyes = -55,
                  .mouth = -21,
                  .sideMouth = {39, -18},
                  .earsInFront = true};
    // The anchors run in the order eyes, mouth, hands, overhead, top, height. Those for the eyes
    // and mouth repeat the neck plus the face's offsets, so -106 and -21 make -127; change one and
    // the other has to follow.
    return {.sheet = "cast/dog",
            .build = Build::FourLegs,
            .anchors = {{0, -161}, {0, -127}, {0, -60}, {0, -230}, {0, -208}, 208},
            .front = sitting(dog),
            .side = trotting(dog)};
}

Rig catRig() {
    const Pet cat{.tail = {.part = "tail", .at = {36, -20}, .joint = Joint::Tail, .angle = 6, .turn = -.7},
                  .sideTail = mirror({.part = "tail", .at = {50, -76}, .joint = Joint::Tail, .angle = -8}),
                  .ear = ear({36, -72}, 0, -.15),
                  .nearEar = mirror(ear({28, -70}, 0, .15)),
                  .farEar = ear({34, -69}, -3, -.15),
                  .neck = -102,
                  .shoulder = -78,
                  .eyes = -44,
                  .mouth = -18,
                  .sideMouth = {23, -17},
                  .earsInFront = false};
    // `top` stops at 192 although the height is 214, because a hat stands on the head itself and
    // not on the tips of the ears.
    return {.sheet = "cast/cat",
            .build = Build::FourLegs,
            .anchors = {{0, -146}, {0, -120}, {0, -56}, {0, -220}, {0, -192}, 214},
            .front = sitting(cat),
            .side = trotting(cat)};
}

Rig monsterRig(const MonsterLook& look) {
    // The prefix picks the top, the trim and the eyes. Mr has no trim and uses the eyes without a
    // prefix, so `face` gets an empty string for him.
    const std::string kin = named("", look.kin, std::array{"mr-", "mrs-", "little-"});
    const bool mr = look.kin == Kin::Mr;
    const Colour fur = look.colour;
    const Bones body = join({fixed(kin + "top", {}, fur), fixed("body", {}, fur), onlyIf(!mr, fixed(kin + "trim"))});
    const Bones front = join({
        both({.part = "leg", .at = {37, -26}, .colour = fur, .joint = Joint::Leg, .slide = {.2, 0}}),
        arms("arm", Hand::Rest, {68, -112}, fur, -32),
        arms("arm", Hand::Open, {70, -110}, fur),
        arms("arm", Hand::Overhead, {70, -106}, fur),
        body,
        onHead("cheeks", {0, 2}),
        face({0, -31}, {0, 20}, 1, mr ? "" : kin),
        arms("arm", Hand::Hold, {74, -96}, fur),
    });
    const Bones side = join({
        swinging("arm", Joint::Arm, Side::Right, {66, -100}, fur),
        striding({2, -29}, .85, fur),
        body,
        onHead("cheeks", {14, 2}, {}, .72),
        face({24, -31}, {24, 20}, .85, mr ? "" : kin),
        swinging("side-arm", Joint::Arm, Side::Left, {-54, -94}, fur, .7),
    });
    // Bones are written at full size and scaled through the rig, but callers read the anchors as
    // they stand, so these are multiplied here. For Little the eyes come to -90.6 and the height
    // to 133.2.
    const double s = look.kin == Kin::Little ? .6 : 1;
    return {.sheet = "cast/monster",
            .scale = s,
            .nod = .55,
            .anchors = {{0, -151 * s}, {0, -100 * s}, {0, -56 * s}, {0, -240 * s}, {0, -202 * s}, 222 * s},
            .front = {.neck = {0, -120}, .bones = front, .shadow = 1.3},
            .side = {.neck = {0, -120}, .bones = side, .shadow = 1.3}};
}

Rig townRig(const TownLook& look) {
    constexpr std::array shirts{"plain", "stripes", "spots", "dress"};
    constexpr Point shoulder{22, -53}, farShoulder{19, -52}, nearShoulder{-8, -52};
    const Bones body = fixed(named("body-", look.shirt, shirts), {}, look.colour);
    // Sleeve and hand are separate bones because one takes the shirt's colour and the other the
    // skin's. Both need the same shoulder, angle and `Hand`, or they come apart. The hand is drawn
    // over the sleeve except overhead, where the sleeve covers it.
    const Bones front = join({
        both({.part = "leg", .at = {11, -20}, .joint = Joint::Leg, .slide = {.1, 0}}),
        arms("arm", Hand::Rest, shoulder, look.colour, -40),
        arms("hand", Hand::Rest, shoulder, look.skin, -40),
        arms("arm", Hand::Open, shoulder, look.colour),
        arms("hand", Hand::Open, shoulder, look.skin),
        arms("hand", Hand::Overhead, shoulder, look.skin),
        arms("arm", Hand::Overhead, shoulder, look.colour),
        body,
        townHead(look, false),
        arms("arm", Hand::Hold, shoulder, look.colour),
        arms("hand", Hand::Hold, shoulder, look.skin),
    });
    const Bones side = join({
        swinging("arm", Joint::Arm, Side::Right, farShoulder, look.colour),
        swinging("hand", Joint::Arm, Side::Right, farShoulder, look.skin),
        striding({0, -21}, .38),
        body,
        swinging("arm", Joint::Arm, Side::Left, nearShoulder, look.colour),
        swinging("hand", Joint::Arm, Side::Left, nearShoulder, look.skin),
        townHead(look, true),
    });
    return {.sheet = "cast/townsfolk",
            .anchors = {{0, -93}, {0, -75}, {0, -42}, {0, -142}, {0, -128}, 130},
            .front = {.neck = {0, -62}, .bones = front, .shadow = .55},
            .side = {.neck = {3, -62}, .bones = side, .shadow = .55}};
}

Rig birdRig(Colour colour) {
    // A bird is always seen from the side, so a raised wing goes backwards.
    const auto wing = [&](const char* part, Hand hand, Side side, Point at, double angle, double turn) {
        // `swinging` stores its last argument with the sign changed, so the minus here gives the
        // bone `turn` as written in the list below.
        Bones bones = swinging(part, Joint::Arm, side, at, colour, -turn);
        bones.front().angle = angle;
        bones.front().hand = hand;
        return bones;
    };
    // The near wing has an entry for each hand, the far wing only an open one, so the far wing
    // shows only while the posture's right hand is open. It comes first, to lie behind the tail
    // and the body.
    const Bones bones = join({
        wing("arm-open", Hand::Open, Side::Right, {-2, -48}, 15, 1),
        {{.part = "tail", .at = {-28, -34}, .colour = colour, .joint = Joint::Tail, .turn = 1}},
        striding({3, -16}, .2),
        fixed("body", {}, colour),
        face({4, -11}, {19, 1}),
        wing("arm", Hand::Rest, Side::Left, {-2, -37}, 55, .4),
        wing("arm", Hand::Hold, Side::Left, {-2, -37}, 40, .4),
        wing("arm-open", Hand::Overhead, Side::Left, {-16, -40}, 155, 0),
        wing("arm-open", Hand::Open, Side::Left, {-13, -37}, 10, .88),
    });
    // One view serves as both front and side, so a routine's `sideView` makes no difference to a
    // bird.
    const View view{.neck = {10, -46}, .bones = bones, .shadow = .48};
    return {.sheet = "cast/bird",
            .build = Build::Bird,
            .nod = .6,
            .anchors = {{14, -57}, {29, -45}, {46, -40}, {0, -90}, {4, -78}, 90},
            .front = view,
            .side = view};
}

Rig wormRig(Colour colour) {
    // Only the front view has this tail. Neither view has a bone for arms or legs, so those parts
    // of a shared routine do nothing to a worm, which acts with its body and head.
    const Bone tail{.part = "tail", .at = {-20, -13}, .colour = colour, .joint = Joint::Tail, .turn = .6};
    const Bones head = onHead("head", {}, colour);
    const Bones front = join({fixed("body", {}, colour), {tail}, head, face({0, -22}, {0, -9})});
    const Bones side = join({fixed("side-body", {}, colour), head, face({4, -22}, {5, -9}, .9)});
    return {.sheet = "cast/worm",
            .build = Build::Worm,
            .anchors = {{4, -66}, {4, -53}, {4, -26}, {4, -84}, {4, -84}, 84},
            .front = {.neck = {4, -44}, .bones = front, .shadow = .5},
            .side = {.neck = {30, -26}, .bones = side, .shadow = .7}};
}

TownLook townLook(int number) {
    using namespace colour;
    // Values follow the order of the fields in `TownLook`, and those left off the end take its
    // defaults: a plain face, no hat, and a blue hat colour that goes unseen.
    constexpr std::array<TownLook, 12> folk{{
        {red, Shirt::Stripes, skins::tan, Hair::Short, hairs::brown},
        {yellow, Shirt::Plain, skins::dark, Hair::Curly, hairs::black},
        {green, Shirt::Spots, skins::fair, Hair::Spiky, hairs::ginger, Face::Freckles},
        {purple, Shirt::Dress, skins::brown, Hair::Bunches, hairs::black},
        {blue, Shirt::Plain, skins::fair, Hair::Bald, hairs::grey, Face::Moustache},
        {orange, Shirt::Dress, skins::tan, Hair::Bob, hairs::black, Face::Glasses},
        {green, Shirt::Stripes, skins::brown, Hair::Short, hairs::black, Face::Plain, Hat::Cap, red},
        {pink, Shirt::Spots, skins::dark, Hair::Bun, hairs::grey, Face::Glasses},
        {orange, Shirt::Plain, skins::tan, Hair::Short, hairs::brown, Face::Beard, Hat::Hard, yellow},
        {blue, Shirt::Dress, skins::fair, Hair::Bob, hairs::fair, Face::Freckles, Hat::Sun, pink},
        {purple, Shirt::Stripes, skins::dark, Hair::Short, hairs::black, Face::Plain, Hat::Bobble, green},
        {red, Shirt::Plain, skins::fair, Hair::Short, hairs::ginger, Face::Moustache, Hat::Top, purple},
    }};
    // 14 gives entry 2. A negative number turns into a huge unsigned one and still lands inside
    // the table, though not by counting backwards: with a 64-bit `size_t`, -1 gives entry 3.
    return folk.at(static_cast<size_t>(number) % folk.size());
}

} // namespace art::cast
