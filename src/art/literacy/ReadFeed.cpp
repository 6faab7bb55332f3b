// Read and feed: the monster at his table in a café, under the menu board, with the dog and the cat to serve him.
#include "art/Catalogue.h"
#include "art/literacy/Feeding.h"
#include "art/things/Words.h"
#include "com/games/literacy/LIT_ReadFeed.h"

namespace art {
namespace {

using com::tools::CustomMovieClip2;

constexpr Pose seat = at(400, 512).scaled(1.15);
constexpr double boardScale = 1.4;

Symbol monster() {
    Symbol monster = Symbol::of<CustomMovieClip2>().place(cast::monster(Act::Idle, {}, {.shadow = false}), on(1));
    feeding::addMeal(monster, "eat", 2);
    return monster;
}

void addWaiter(Symbol& scene, std::string_view name, Who who, Point feet) {
    const Point mouth = seat.matrix().map(cast::anchors(Who::Monster).mouth) + Point{0, 12};
    scene.child(name, feeding::creature(Symbol::of<CustomMovieClip2>(), {who, "literacy/cafe#hamper", mouth - feet}),
                at(feet));
}

Symbol scene() {
    // The board is scaled up for the sake of the word that is laid on it.
    const Symbol board = Symbol().place("literacy/cafe#board", Pose{}.scaled(1 / boardScale));
    Symbol scene = Symbol::of<com::games::LIT_ReadFeed>()
                       .place("literacy/cafe#room", decor)
                       .child("board", board, at(400, 150).scaled(boardScale), decor)
                       .child("monster", monster(), seat, decor)
                       .place("literacy/cafe#table", at(400, 482), decor);
    addWaiter(scene, "creature0", Who::Dog, {132, 496});
    addWaiter(scene, "creature1", Who::Cat, {668, 496});
    return scene;
}

Symbol icon() {
    return Symbol()
        .place("literacy/cafe#room", at(-160, -130).scaled(0.4))
        .place(cast::monster(Act::Hungry, {}, {.shadow = false}), at(-14, 100).scaled(0.56))
        .place("literacy/cafe#board", at(0, -48).scaled(0.42))
        .place(text("bun", {.size = 44}), at(0, -32))
        .place(things::word("bun"), at(46, 40).scaled(0.52).turned(-15));
}

const ActivityEntry entry{"ReadFeed", scene, icon};

} // namespace
} // namespace art
