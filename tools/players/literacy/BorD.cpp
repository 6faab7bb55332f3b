#include "players/Child.h"

namespace players {
namespace {

/// A b is still a b however it is turned, but mirrored it is a d.
char letterOn(const Clip& holder) {
    const Matrix shape = picturesIn(holder.child("letter")).at(0)->stageMatrix();
    return shape.a * shape.d > shape.b * shape.c ? 'b' : 'd';
}

char missingLetter(Child& child, const std::vector<Clip*>& slots) {
    child.waitUntil([&] { return child.heard().back().name().starts_with("narrator_"); });
    const std::string word = child.heard().back().words();
    child.wait(8);
    std::size_t gap = 0;
    while (textIn(*slots.at(gap)) != "?") ++gap;
    return word.at(gap);
}

void play(Child& child) {
    child.waitForStart();
    const auto slots = child.scene().child("placard").series("slot");
    const char wanted = slots.size() == 1 ? letterOn(*slots[0]) : missingLetter(child, slots);
    child.tap(child.choose(child.scene().series("side"), [&](const Clip& card) { return letterOn(card) == wanted; }));
}

const Player player{"BorD", play};

} // namespace
} // namespace players
