// Matching men: actors in costume walk up the red carpet on a film's first night, under the poster of its star.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/things/Effects.h"
#include "com/games/computing/ICT_MatchingMen.h"

namespace art {
namespace {

using Rules = com::games::ICT_MatchingMen;

// The position sets the frame, so the king is on 1 and the cowboy on 5. Each word is also a
// picture's name, and cloak() compares against "king" and "wizard", so a renamed costume has to be
// changed there too.
constexpr std::array<const char*, Rules::types> costumes{"king", "pirate", "chef", "wizard", "cowboy"};
// Shirts and shirtColours are read with the same index: variant 0 is striped and blue, with blue
// sleeves. Shirt, skin and hair vary independently, which gives 3 x 3 x 3 = 27 looks for each
// costume.
constexpr std::array<const char*, Rules::variants> shirts{"body-stripes", "body-plain", "body-spots"};
constexpr std::array<Colour, Rules::variants> shirtColours{colour::blue, colour::yellow, colour::green};
constexpr std::array<Colour, Rules::variants> skinColours{cast::skins::fair, 0xDDA470, 0x96603C};
constexpr std::array<const char*, Rules::variants> hairs{"hair-ginger", "hair-black", "hair-fair"};

constexpr double carpet = 494;
constexpr double posterY = 184;
constexpr int strideFrames = 8;
/// At the hardest level the men stand in pairs, each pair on a stage of its own: close enough for their hands to meet,
/// as the poster's two stand, and with clear floor between one pair and the next.
constexpr double pairedMen = 80;
constexpr double pairSpacing = 245;
// The jumps end on frame 21, three before the last, so he is back on the ground when the clip runs
// out.
constexpr int rewardFrames = 24;

enum class Mood { Walking, Delighted };

Art townPart(const std::string& name, Colour colour = colour::paper) {
    return picture("cast/townsfolk#" + name, colour);
}

Art costume(const std::string& name) {
    return "computing/costumes#" + name;
}

Art street(const std::string& name) {
    return "computing/first-night#" + name;
}

/// A sleeve or a hand on each side.
Symbol bothArms(const char* name, Colour colour, Mood mood) {
    // Sleeves and hands are drawn in separate layers by separate calls, and meet only because both
    // take their place and angle from this line. The second arm is the first one mirrored about
    // the man's middle.
    const Symbol arm = Symbol().place(townPart(name, colour), at(22, -53).turned(mood == Mood::Walking ? -28 : -105));
    return Symbol().place(arm).place(arm, Pose{}.flipped());
}

Art face(Mood mood) {
    const cast::Anchors anchors = cast::anchors(Who::Townsman);
    const auto eyes = [](Eyes look) { return cast::eyes(Who::Townsman, look); };
    const bool delighted = mood == Mood::Delighted;
    return Symbol()
        .place(eyes(delighted ? Eyes::Happy : Eyes::Open), at(anchors.eyes), during(1, 46))
        .place(eyes(Eyes::Closed), at(anchors.eyes), during(47, 48))
        .place(cast::mouth(Who::Townsman, delighted ? Mouth::Wide : Mouth::Smile), at(anchors.mouth));
}

/// All of a man above the legs, with a frame for each variant of his three parts.
Symbol body(const std::string& type, Mood mood) {
    // Sleeves go with the shirt and hands with the head, so that changing one part recolours all
    // that belongs to it.
    std::vector<Art> tops, skins, hairdos;
    for (int i = 0; i < Rules::variants; ++i) {
        tops.push_back(
            Symbol().place(bothArms("arm", shirtColours[i], mood)).place(townPart(shirts[i], shirtColours[i])));
        skins.push_back(
            Symbol().place(bothArms("hand", skinColours[i], mood)).place(townPart("head", skinColours[i]), at(0, -62)));
        hairdos.push_back(costume(hairs[i]));
    }
    // The order is depth: the face lies over the skin, the hair over the face, and the costume
    // over them all. Shirt, skin and hair are named so that each can be set on its own frame; the
    // face and costume are the same for every variant.
    return Symbol()
        .child("body", choices(tops))
        .child("skin", choices(skins))
        .place(face(mood))
        .child("hair", choices(hairdos))
        .place(costume(type));
}

// The other types get an empty picture, so callers can place a cloak without asking who wears one.
Art cloak(const std::string& type) {
    return type == "king" || type == "wizard" ? costume(type + "-cloak") : Art(Symbol());
}

/// He stands square on frame 1.
Symbol walking(const std::string& type) {
    // The two legs get opposite sides, so one foot is lifted while the other is down. A swing of 1
    // moves a foot by 4 and raises it by 8; a swing of -1 moves it by -4, and the min holds it at
    // ground level. The side is captured by value because the Move outlives this call.
    const auto step = [](int side) {
        return Move([side](int frame) {
            const double swing = side * wave(frame, strideFrames);
            return at(4 * swing, std::min(0.0, -8 * swing));
        });
    };
    return Symbol()
        .lastFrame(strideFrames)
        .place("cast/shadow", Pose{}.scaled(0.55))
        .place(cloak(type), sway(4, strideFrames))
        .place(townPart("leg"), at(-11, -20).flipped(), step(-1))
        .place(townPart("leg"), at(11, -20), step(1))
        .child("body", body(type, Mood::Walking), sway(4, strideFrames));
}

/// He jumps for joy in a blaze of flashes.
Symbol delighted(const std::string& type) {
    // Cloak, legs and body share this one move, or he would come apart in the air. The shadow and
    // the starburst don't take it and stay where they are.
    const Move jumps = hop(1, rewardFrames - 3, 34, 3);
    return Symbol()
        .lastFrame(rewardFrames)
        .place(street("starburst"), at(0, -84), popIn(1), turn(1, rewardFrames, 45))
        .place("cast/shadow", Pose{}.scaled(0.55))
        .place(cloak(type), jumps, sway(6, 14))
        .place(townPart("leg"), at(-11, -20).flipped(), jumps)
        .place(townPart("leg"), at(11, -20), jumps)
        .child("body", body(type, Mood::Delighted), jumps, sway(6, 14))
        .place(effects::sparkles(), at(0, -100), from(2))
        .place(effects::confetti(150), at(0, -110), from(4));
}

// Frame i + 1 holds costume i, whichever function draws it. The child is always "creature", so
// walking and delighted men are reached by the same names.
Symbol anyType(Symbol (*creature)(const std::string&)) {
    return Symbol().stopAt(1).repeat(
        Rules::types, [&](Symbol& self, int i) { self.child("creature", creature(costumes[i]), on(i + 1)); });
}

// Frame 1 walks and frame 2 rejoices, with one hit area under both. Each frame has its own figure,
// so the shirt, skin and hair set on one aren't carried to the other by anything here.
Symbol man(const Art& walker) {
    return Symbol()
        .stopAt(1)
        .place(hitArea({-41, -160, 82, 168}))
        .child("man", walker, on(1))
        .child("man", anyType(delighted), decor, on(2));
}

Symbol scene() {
    // The poster's figures and the men on the carpet are built from the same walker, so equal
    // frames give equal looks. It has to be declared before actor, which uses it.
    const Art walker = anyType(walking), actor = man(walker);
    const Pose portrait = at(400, posterY + 86).scaled(0.94);
    return Symbol::of<Rules>()
        .stopAt(1)
        .place(street("street"), decor)
        .place(swaying(street("beam"), 6, 72), at(150, 400), decor)
        .place(swaying(street("beam"), 6, 72), at(650, 400).flipped(), startingAt(30), decor)
        .place(street("poster"), at(400, posterY), on(1), decor)
        .place(street("wide-poster"), at(400, posterY), on(2), decor)
        .place(street("pair-lights"), on(2), decor)
        .child("flash", street("camera"), at(742, 326).scaled(0.8), decor)
        .child("comparison", walker, portrait, on(1), decor)
        .child("comparison", walker, portrait.moved(-pairedMen / 2, 0), on(2), decor)
        .child("comparison2", walker, portrait.moved(pairedMen / 2, 0), on(2), decor)
        .repeat(Rules::groups,
                [&](Symbol& self, int i) {
                    // These names are used again on frame 2, where twice as many men stand, so a
                    // number means a different man on each frame.
                    self.child(numbered("man_", i), actor, at(Rules::defaultX[0] + 250 * i, carpet).scaled(1.2), on(1));
                })
        .repeat(2 * Rules::groups,
                [&](Symbol& self, int i) {
                    // Whole-number division picks the pair and the remainder the man within it.
                    // The men stand at 0, 80, 245, 325 and so on: i = 3 gives 245 x 1 + 80 x 1.
                    // That leaves 165 between the second man of a pair and the first of the next.
                    const double along = pairSpacing * (i / 2) + pairedMen * (i % 2);
                    self.child(numbered("man_", i), actor, at(Rules::defaultX[1] + along, carpet).scaled(1.08), on(2));
                })
        // The men wait behind it, where no tap may reach them.
        .place(street("wing"))
        .place(street("wing"), at(800, 0).flipped(), decor);
}

Symbol icon() {
    // Held on frame 1, where he stands square, so that the icon doesn't walk.
    const Symbol king = Symbol().place(walking("king"), stoppedAt(1));
    return Symbol()
        .place(box(iconArea, 0x8F86D6))
        .place(box({-80, 50, 160, 30}, 0xEE7480))
        .place(king, at(-38, 68).scaled(0.8))
        .place(king, at(38, 68).scaled(0.8));
}

const ActivityEntry entry{"MatchingMen", scene, icon};

} // namespace
} // namespace art
