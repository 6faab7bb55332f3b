#include "players/computing/Hands.h"

namespace players {
namespace {

/// The nearest car on the screen that has not gone by; or null.
const Clip* nextCar(const Clip& scene) {
    const Clip* next = nullptr;
    for (const Clip* car : scene.series("opponent"))
        if (seen(*car) && car->y() < 590 && (!next || car->y() > next->y())) next = car;
    return next;
}

void play(Child& child) {
    Hands hands(child, 4);
    hands.holdUp();
    // Wrong play holds the middle of the road, or drives off it.
    double lean = child.wantsToWin() ? 0 : 55 * (child.whim(3) - 1);
    for (;;) {
        const Clip* car = nextCar(child.scene());
        if (child.wantsToWin() && car && car->y() > 150) lean = car->x() > 400 ? -20 : 20;
        hands.lean(lean);
    }
}

const Player player{"CarTilting2", play};

} // namespace
} // namespace players
