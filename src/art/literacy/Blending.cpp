// Blending: evening in the monster's sitting room, where he asks for his supper from an armchair.
#include "art/Catalogue.h"
#include "art/literacy/Feeding.h"
#include "com/games/literacy/LIT_Blending.h"

#include <sstream>

namespace art {
namespace {

using com::anim::Anim;

// Shared by the monster's placing, the aim of the pets' throws and the size of the caught tile, so
// a change here carries through to all three.
constexpr Pose seat = at(400, 462).scaled(1.12);

/// A unit's sound, and a breath after it.
constexpr int unitFrames = 9;
// The rest of the ten-frame segment, four frames, shows the listening face.
constexpr int mouthOpenFrames = 6;

// The units are separated by spaces. Each one serves as a segment label and, after "monster_", as
// a sound name, so its spelling matters in both places.
struct MouthShape {
    const char* part;
    const char* units;
};

// A unit belongs in one row only, or its label would be made twice. The order of rows and units
// decides the frame numbers.
constexpr MouthShape mouthShapes[] = {
    {"wide", "a ar u h ie igh ou ow"},
    {"spread", "e i y ai air ea ear ee er ur c k ck g ng"},
    {"round", "o or oa oi oo_long oo_short ue ure w q qu r"},
    {"teeth", "s ss z zz x t d n sh ch j"},
    {"lip", "f ff v"},
    {"tongue", "l ll th_hard th_soft"},
    {"shut", "b p m"},
};

// The waves are drawn for one side; the other gets them flipped, with the offset and the turn
// negated.
Art speaking(const std::string& shape) {
    const Point mouth = cast::anchors(Who::Monster).mouth;
    const Art waves = once(3, "literacy/sitting-room#sound-waves", arrive(1, 3, {-14, 0}));
    return Symbol()
        .place(
            cast::monster(Act::Still, {}, {.ownMouth = Art("literacy/sitting-room#mouth-" + shape), .shadow = false}))
        .place(waves, at(mouth).moved(104, -34).turned(-20))
        .place(waves, at(mouth).moved(-104, -34).flipped().turned(20));
}

/// The sound starts on a segment's second frame, because the first is also shown in silence for lip-sync.
int addUnits(Symbol& monster, const Art& listening, int first) {
    // From frame 2, "a" takes frames 2 to 11 and "ar" 12 to 21. The 56 units end at 561, so 562 is
    // returned as the next free frame.
    for (const MouthShape& shape : mouthShapes) {
        const Art face = speaking(shape.part);
        std::istringstream units(shape.units);
        for (std::string unit; units >> unit; first += unitFrames + 1)
            monster.segment(first, first + unitFrames, unit)
                .place(face, during(first, first + mouthOpenFrames - 1), squash(first + 1, -0.07))
                .place(listening, during(first + mouthOpenFrames, first + unitFrames))
                .sound(first + 1, "monster_" + unit);
    }
    return first;
}

/// He catches the tile in his mouth and nibbles it away.
int addTileMeal(Symbol& monster, int creature, int first) {
    // The tile shrinks to nothing over the four frames before the bite, so the chewing starts with
    // it gone.
    const int bite = first + 9;
    const int last = feeding::addMeal(monster, numbered("eat", creature), first, bite - first);
    // The monster is drawn at the seat's scale, which would enlarge the tile as well. Dividing by
    // it leaves the tile at 0.7 of tileScale in the scene.
    const Pose caught =
        at(cast::anchors(Who::Monster).mouth).moved(0, 10).scaled(0.7 * feeding::tileScale / seat.scaleX);
    monster.child("board", feeding::wordTile(), caught, during(first, last),
                  wiggle(first, bite, creature == 0 ? 12 : -12), grow(bite - 4, bite, 0, Ease::In));
    return last + 1;
}

// Frame 1 is the idle monster. Each step returns where the next may start, so the segments follow
// one another without overlap: units, the plain meal, then the tile meals.
Symbol monster() {
    Symbol monster = Symbol::of<Anim>().place(cast::monster(Act::Idle, {}, {.shadow = false}), on(1));
    int next = addUnits(monster, cast::monster(Act::Still, {}, {.shadow = false}), 2);
    next = feeding::addMeal(monster, "eat", next) + 1;
    // The inner call runs first and lays down the meal for creature 0; its result is the start of
    // the meal for creature 1.
    addTileMeal(monster, 1, addTileMeal(monster, 0, next));
    return monster;
}

void addPet(Symbol& scene, std::string_view name, Who who, Colour chest, Point feet) {
    // The mouth is known in the monster's own coordinates, so it goes through the seat's matrix
    // into the scene. Taking away the pet's feet then gives the throw as the pet sees it.
    const Point mouth = seat.matrix().map(cast::anchors(Who::Monster).mouth) + Point{0, 12};
    const feeding::Feeder feeder{who, picture("literacy/sitting-room#toy-chest", chest), mouth - feet};
    scene.child(name, feeding::creature(Symbol::of<Anim>(), feeder, true), at(feet));
}

Symbol scene() {
    Symbol scene = Symbol::of<com::games::LIT_Blending>()
                       .place("literacy/sitting-room#room", decor)
                       .place("literacy/sitting-room#armchair", at(400, 548), decor)
                       .child("monster", monster(), seat, decor);
    addPet(scene, "creature0", Who::Dog, colour::green, {122, 496});
    addPet(scene, "creature1", Who::Cat, colour::orange, {678, 496});
    return scene;
}

Symbol icon() {
    return Symbol()
        .place("literacy/sitting-room#room", at(-160, -130).scaled(0.4))
        .place("literacy/sitting-room#armchair", at(0, 92).scaled(0.45))
        .place(speaking("round"), at(0, 56).scaled(0.52));
}

const ActivityEntry entry{"Blending", scene, icon};

} // namespace
} // namespace art
