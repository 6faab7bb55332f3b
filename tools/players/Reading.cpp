/*
 * Works out what `Letter` clips spell from where they stand on the stage, not from their order in
 * the tree. Visible letters are gathered recursively, sorted by left edge and turned into units
 * one by one. `readingOf` also infers spaces from the gaps between neighbours.
 */
#include "players/Reading.h"

#include "com/phonics/Letter.h"
#include "com/phonics/PhonemeTable.h"

#include <algorithm>

namespace players {
namespace {

using namespace platform;
using com::phonics::Letter;

/// In a letter's own units.
constexpr double narrowestSpace = 20;

void gather(const Node& node, std::vector<const Letter*>& found) {
    if (!node.visible() || !node.asClip()) return;
    if (const auto* letter = dynamic_cast<const Letter*>(&node)) {
        if (!letter->stageBounds().empty()) found.push_back(letter);
        return;
    }
    for (const auto& child : node.asClip()->children()) gather(*child, found);
}

std::vector<const Letter*> lettersIn(const Node& node) {
    // `gather` only looks downwards, so a hidden parent above the starting node has to be caught
    // here.
    for (const Node* above = node.parent(); above; above = above->parent())
        if (!above->visible()) return {};
    std::vector<const Letter*> letters;
    gather(node, letters);
    // Only the left edge counts, so the letters under one node are read as a single line; ties
    // keep tree order.
    std::ranges::stable_sort(letters, {}, [](const Letter* letter) { return letter->stageBounds().x; });
    return letters;
}

std::string unitOf(const Letter& letter) {
    if (letter.currentFrame() == Letter::fullStopFrame) return ".";
    return com::phonics::removePhonemeType(letter.child("letter").currentLabel());
}

} // namespace

std::vector<std::string> unitsIn(const Node& node) {
    std::vector<std::string> units;
    for (const Letter* letter : lettersIn(node)) units.push_back(unitOf(*letter));
    return units;
}

std::string readingOf(const Node& node) {
    std::string text;
    const Letter* before = nullptr;
    for (const Letter* letter : lettersIn(node)) {
        // Both edges are in this letter's own units, so scaling the text does not alter the
        // threshold. A gap of 25 gives a space, one of exactly 20 does not.
        if (before && letter->localBounds().x - before->boundsIn(*letter).right() > narrowestSpace) text += ' ';
        text += unitOf(*letter);
        before = letter;
    }
    return text;
}

} // namespace players
