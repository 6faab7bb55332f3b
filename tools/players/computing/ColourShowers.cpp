/*
 * Reads the colours of the visible row, finds the shortest pattern that repeats in it and taps the
 * button whose colour would carry it on.
 */
#include "players/Child.h"

#include <algorithm>

namespace players {
namespace {

Colour colourOf(const Clip& clip, std::string_view picture) {
    return picturesIn(clip, picture).at(0)->source().colour.value();
}

void play(Child& child) {
    child.waitForStart();
    std::vector<Colour> row;
    for (const Clip* item : child.scene().series("item"))
        if (seen(*item)) row.push_back(colourOf(*item, "cast/monster#body"));
    // The row is compared with itself moved along by the period. Red, blue, red, blue, red gives
    // 2, so the next is row[5 - 2], blue. The search stops at the row's length at the latest,
    // where nothing is left to compare.
    int period = 1;
    while (!std::equal(row.begin() + period, row.end(), row.begin())) ++period;
    const Colour next = row[row.size() - period];
    child.tap(child.choose(child.scene().series("button", 1),
                           [&](const Clip& button) { return colourOf(button, "controls/controls#button") == next; }));
}

const Player player{"ColourShowers", play};

} // namespace
} // namespace players
