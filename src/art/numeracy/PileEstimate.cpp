// Pile estimate: a heap of oranges on a market stall, with a curtain to draw across it.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/controls/Controls.h"
#include "art/things/Effects.h"
#include "com/controls/BasicButton.h"
#include "com/games/numeracy/NUM_PileEstimate.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

using Rules = com::games::NUM_PileEstimate;
using com::controls::BasicButton;

constexpr const char* orange = "numeracy/market#orange";
constexpr double orangeSize = 46;
constexpr double layerHeight = 40;
constexpr int orangesAcross = 11;
constexpr Point middleOfCounter{400, 452};
/// The point of the pile that enlarging leaves where it is. The heap stands on it.
constexpr Point foot = Rules::enlargedShift * (-1 / (Rules::enlargedWidth / (orangesAcross * orangeSize) - 1));

/// Measured from the foot, in the order of heaping: the first so many always make a mound with none in mid-air, and
/// each ten more oranges make the heap wider or taller, so that a bigger pile looks bigger.
std::vector<Point> heapPlaces() {
    constexpr double steepness = 0.84;
    std::vector<Point> places;
    for (int layer = 0; std::ssize(places) < Rules::pileSize; ++layer)
        for (int i = 0, across = orangesAcross - layer % 2; i < across; ++i)
            places.push_back({spread(i, across, orangeSize, 0), -orangeSize / 2 - layer * layerHeight});
    std::ranges::stable_sort(places, {}, [](Point place) { return std::abs(place.x) - steepness * place.y; });
    return places;
}

Symbol pile() {
    return Symbol().repeat(Rules::pileSize, [places = heapPlaces()](Symbol& self, int i) {
        self.child(numbered("item", i), orange, at(foot + places[i]).stretched(jitter(i) < 0 ? -1 : 1, 1));
    });
}

Symbol curtain() {
    constexpr int openAgain = Rules::closedFrame + 9;
    const Pose gathered = Pose{}.stretched(0.1, 1);
    const Move draw = keys({{1, gathered}, {Rules::closedFrame, {}}, {openAgain, gathered}});
    return Symbol()
        .lastFrame(openAgain)
        .stopAt(1)
        .stopAt(Rules::closedFrame)
        .place("numeracy/market#curtain", at(116, 90), draw)
        .place("numeracy/market#curtain", at(684, 90).flipped(), draw)
        .sound(2, "StallCurtainShuts")
        .sound(Rules::closedFrame + 1, "Whoosh");
}

/// They wait on either side of the stall, and on "cheer" toss oranges over it to one another.
Symbol grocers() {
    constexpr int cheer = 2, end = 20;
    constexpr Pose dog = at(62, 500).scaled(0.68).flipped(), cat = at(740, 500).scaled(0.68).flipped();
    const cast::Acting capped{.hat = cast::hat(cast::Hat::Cap, colour::green)};
    Symbol both;
    both.stopAt(1).label(cheer, "cheer").stopAt(end).sound(cheer, "TaDa");
    both.place(cast::dog(Act::Idle, capped), dog, on(1)).place(cast::dog(Act::Cheer, capped), dog, from(cheer));
    both.place(cast::cat(), cat, on(1)).place(cast::cat(Act::Cheer), cat, from(cheer));
    both.repeat(3, [](Symbol& self, int i) {
        const int first = cheer + 2 * i, last = first + 9;
        const double way = i % 2 == 0 ? 1 : -1;
        self.place(orange, at(400 - way * 300, 400).scaled(1.4), during(first, last),
                   fly(first, last, {way * 600, 0}, 250 - 40 * i), turn(first, last, way * 360));
    });
    return both.place(effects::confetti(320), at(middleOfCounter), from(cheer));
}

Symbol scene() {
    return Symbol::of<Rules>()
        .place("numeracy/market#street", decor)
        .child("pile", pile(), at(middleOfCounter - foot), decor)
        .child("curtain_mc", curtain(), decor)
        .place("numeracy/market#stall", decor)
        .child("curtain_button",
               controls::roundButton(Symbol::of<BasicButton>(), "controls/controls#eye", colour::purple),
               at(400, 290).scaled(1.5))
        .child("grocers", grocers(), decor)
        .repeat(9, [](Symbol& self, int i) {
            self.child(numbered("answer", i), controls::numberTile(Symbol::of<BasicButton>()),
                       at(spread(i, 9, 92), 528));
        });
}

Symbol icon() {
    const std::vector<Point> places = heapPlaces();
    return Symbol()
        .place("numeracy/market#street", at(-160, -116).scaled(0.4))
        .repeat(6,
                [&](Symbol& self, int i) {
                    self.place(orange, at(Point{0, 64} + places[i] * 0.85).scaled(0.85));
                })
        .place("numeracy/market#curtain", at(-90, -80).stretched(0.12, 0.4))
        .place("numeracy/market#curtain", at(90, -80).stretched(-0.12, 0.4))
        .place("numeracy/market#stall", at(-128, -84).scaled(0.32));
}

const ActivityEntry entry{"PileEstimate", scene, icon};

} // namespace
} // namespace art
