/*
 * Drags plates of burgers to the creature's face. To win it gives one or two plates that make the
 * number in the thought bubble; to lose it gives all of them, in an order whose running total
 * misses that number.
 */
#include "players/Child.h"

#include <algorithm>

namespace players {
namespace {

int burgersOn(const Clip* plate) {
    return static_cast<int>(picturesIn(*plate, "numeracy/meals#burger").size());
}

/// One plate that holds the number, or else two that add up to it.
std::vector<Clip*> rightPlates(const std::vector<Clip*>& plates, int wanted) {
    for (Clip* plate : plates)
        if (burgersOn(plate) == wanted) return {plate};
    // A plate is never paired with itself, so a single plate of 2 cannot pass for 4.
    for (Clip* first : plates)
        for (Clip* second : plates)
            if (first != second && burgersOn(first) + burgersOn(second) == wanted) return {first, second};
    throw Error("No plates make the number");
}

/// The plates in an order in which they never make the number.
std::vector<Clip*> wrongPlates(std::vector<Clip*> plates, int wanted) {
    // The total runs on from plate to plate: 2, 3 and 4 give 2, 5 and 9, so a wish for 5 rules
    // that order out. The next order by name is then tried, wrapping round after the last, which
    // ends only if some order misses the number.
    const auto makeIt = [&] {
        int total = 0;
        return std::ranges::any_of(plates, [&](const Clip* plate) { return (total += burgersOn(plate)) == wanted; });
    };
    while (makeIt()) std::ranges::next_permutation(plates, {}, &Clip::name);
    return plates;
}

void play(Child& child) {
    child.waitForStart();
    const int wanted = numberIn(child.scene().child("thoughtBubble"));
    const Point face = picturesIn(child.scene().child("creature"), "cast/monster#body").at(0)->stageBounds().centre();
    std::vector<Clip*> plates = child.scene().series("plate");
    // Hidden plates must go first, or they would count towards the sums.
    std::erase_if(plates, [](const Clip* plate) { return !seen(*plate); });
    for (Clip* plate : child.wantsToWin() ? rightPlates(plates, wanted) : wrongPlates(plates, wanted))
        child.drag(*plate, face);
}

const Player player{"FeedPurples", play};

} // namespace
} // namespace players
