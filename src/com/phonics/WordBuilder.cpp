/*
 * Replaces a container's contents with one letter clip per phoneme unit, measures the row at full
 * size, then scales and places the clips one by one, leaving the container's own scale alone.
 */
#include "com/phonics/WordBuilder.h"

#include "com/phonics/Words.h"

#include <algorithm>
#include <cmath>

namespace com::phonics {
namespace {

constexpr double rowY = 3;

std::vector<Letter*> addLetters(std::string_view word, Clip& container, const game::GlimmetInterface& app) {
    std::vector<Letter*> row;
    for (const std::string& unit : Words().getPhonemes(word)) {
        Letter& letter = container.addChild(create<Letter>("Letter"));
        row.push_back(&letter);
        letter.setName(numbered("letter", static_cast<int>(row.size())));
        letter.setLetter(unit, app);
        letter.setY(rowY);
    }
    return row;
}

// A row 500 wide and 200 high in a box of 250 by 70 gets 0.5 for the width, is then still 100
// high, and ends at 0.5 * 70 / 100 = 0.35.
double scaleToFit(double width, double height, int maxWidth, int maxHeight) {
    const double scale = width > maxWidth ? maxWidth / width : 1;
    const double scaledHeight = std::trunc(std::trunc(height) * scale);
    return scaledHeight > maxHeight ? scale * maxHeight / scaledHeight : scale;
}

} // namespace

void WordBuilder::build(std::string_view word, Clip& container, const game::GlimmetInterface& app, int maxWidth,
                        int maxHeight) {
    container.removeAllChildren();
    const auto row = addLetters(word, container, app);

    // Starts one gap short because the loop adds a gap for the last letter as well.
    double width = -WORD_SPACE;
    double height = 0;
    for (const Letter* letter : row) {
        width += letter->width() + WORD_SPACE;
        height = std::max(height, letter->height());
    }
    const double scale = scaleToFit(width, height, maxWidth, maxHeight);

    double x = -width * scale / 2;
    for (Letter* letter : row) {
        letter->setScale(scale);
        letter->setLeftEdge(x - 1);
        // The letter has just been scaled, so its width counts as it is, but the gap must be
        // scaled by hand.
        x += letter->width() + WORD_SPACE * scale;
    }
}

} // namespace com::phonics
