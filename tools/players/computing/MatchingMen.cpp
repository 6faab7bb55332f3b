/*
 * Compares the men with the one or two figures on show by the names and colours of their pictures,
 * and taps a match or, through choose, a mismatch.
 */
#include "players/Child.h"

#include <algorithm>

namespace players {
namespace {

using Appearance = std::vector<std::pair<std::string, std::optional<Colour>>>;

/// A blink makes no difference.
Appearance appearanceOf(const std::vector<Clip*>& figures) {
    // The pictures are listed in order, figure by figure, so two groups are equal only if their
    // figures also stand in the same order.
    Appearance appearance;
    for (const Clip* figure : figures)
        for (const Picture* picture : picturesIn(*figure))
            if (const auto& [name, colour] = picture->source(); name.find("#eyes") == std::string::npos)
                appearance.emplace_back(name, colour);
    return appearance;
}

void play(Child& child) {
    // Either instruction may be the one spoken, so the first to be heard starts the child's turn.
    child.waitUntil([&] { return child.hasHeard("I5_Instruct1") || child.hasHeard("I5_Instruct2"); });
    child.wait(12);
    std::vector<Clip*> pictures{&child.scene().child("comparison")};
    if (Clip* second = child.scene().find("comparison2")) pictures.push_back(second);
    const std::vector<Clip*> men = child.scene().series("man_");
    child.tap(child.choose(men, [&](const Clip& man) {
        const auto size = std::ssize(pictures);
        // Men stand in the series in groups as large as the comparison. With two figures, man 3
        // gives 3 / 2 * 2 = 2, so men 2 and 3 are compared together, and either of them can be
        // tapped.
        const auto first = men.begin() + (std::ranges::find(men, &man) - men.begin()) / size * size;
        return appearanceOf({first, first + size}) == appearanceOf(pictures);
    }));
}

const Player player{"MatchingMen", play};

} // namespace
} // namespace players
