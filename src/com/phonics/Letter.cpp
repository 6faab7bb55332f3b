/*
 * Picks the frames that draw one phoneme unit and sets its glyphs side by side. The letter style
 * chooses the hand, the unit's label chooses the frame within it, and then each glyph goes to its
 * plain, variant or capital frame. Cursive draws the whole unit as one glyph, while the other
 * hands use a glyph for each letter. Spacing comes last, since a glyph's width depends on the
 * frame it shows.
 */
#include "com/phonics/Letter.h"

#include "com/game/GlimmetInterface.h"
#include "com/game/GlimmetSettings.h"
#include "com/phonics/PhonemeTable.h"

#include <span>

namespace com::phonics {
namespace {

using game::GlimmetInterface;
using Settings = game::GlimmetSettings;

/// As between the units of a word.
constexpr double glyphGap = 5;

struct Variant {
    std::string_view unit;
    int setting;
};

constexpr Variant PRECURSIVE[] = {
    {"f", Settings::PRE_F}, {"k", Settings::PRE_K}, {"o", Settings::PRE_O},
    {"v", Settings::PRE_V}, {"w", Settings::PRE_W}, {"x", Settings::PRE_X},
};

constexpr Variant CURSIVE[] = {
    {"b", Settings::CURSIVE_B}, {"f", Settings::CURSIVE_F}, {"g", Settings::CURSIVE_G}, {"j", Settings::CURSIVE_J},
    {"k", Settings::CURSIVE_K}, {"p", Settings::CURSIVE_P}, {"s", Settings::CURSIVE_S}, {"v", Settings::CURSIVE_V},
    {"w", Settings::CURSIVE_W}, {"x", Settings::CURSIVE_X}, {"y", Settings::CURSIVE_Y}, {"z", Settings::CURSIVE_Z},
};

/// Cursive groups that follow the variant of one of their letters, and are never capitalised.
constexpr Variant JOINED[] = {
    {"ff", Settings::CURSIVE_F}, {"ow", Settings::CURSIVE_W}, {"igh", Settings::CURSIVE_G}, {"ng", Settings::CURSIVE_G},
    {"sh", Settings::CURSIVE_S}, {"ss", Settings::CURSIVE_S}, {"ck", Settings::CURSIVE_K},  {"zz", Settings::CURSIVE_Z},
};

// An empty result means that the table has no row for the unit, which is not the same as a setting
// of 0. `setJoinedGlyph` needs the difference to know when to fall back on the single letters.
std::optional<int> variantOf(std::string_view unit, std::span<const Variant> table, const GlimmetInterface& app) {
    for (const Variant& row : table)
        if (row.unit == unit) return app.getSetting(row.setting);
    return std::nullopt;
}

/// A variant that the glyph lacks shows the plain form, not the capital that follows its variants.
void showVariant(Clip& glyph, int variant) {
    // Variant 0 is frame 1. With 4 frames, variant 2 shows frame 3, but variant 3 would land on
    // frame 4, the capital, and so shows frame 1.
    glyph.gotoAndStop(variant + 1 < glyph.totalFrames() ? variant + 1 : 1);
}

void setLetterFrame(Clip& glyph, std::string_view letter, const GlimmetInterface& app, bool upperCase) {
    if (upperCase) return glyph.gotoAndStop(glyph.totalFrames());
    switch (app.getSetting(Settings::LETTERSTYLE)) {
    case Settings::PRECURSIVE: return showVariant(glyph, variantOf(letter, PRECURSIVE, app).value_or(0));
    case Settings::CURSIVE: return showVariant(glyph, variantOf(letter, CURSIVE, app).value_or(0));
    default: return glyph.gotoAndStop(1);
    }
}

void setJoinedGlyph(Clip& glyph, std::string_view unit, const GlimmetInterface& app, bool upperCase) {
    if (const auto variant = variantOf(unit, JOINED, app))
        showVariant(glyph, *variant);
    else
        setLetterFrame(glyph, unit, app, upperCase);
}

void setSeparateGlyphs(Clip& letter, std::string_view unit, const GlimmetInterface& app, bool upperCase) {
    const auto glyphs = letter.series("letter");
    // Glyph i takes letter i, so two glyphs for "th_hard" take t and h and never reach the mark.
    // Only the first can be a capital.
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        setLetterFrame(*glyphs[i], unit.substr(i, 1), app, upperCase && i == 0);
}

} // namespace

void Letter::setLetter(std::string_view unit, const GlimmetInterface& app, bool upperCase) {
    const std::string label = lowerCase(unit);
    const int style = app.getSetting(Settings::LETTERSTYLE);
    // The hand comes first, because the `letter` fetched next is the one on this frame.
    gotoAndStop(style + 1);
    Clip& letter = child("letter");
    // A unit without a frame of its own shows the blank, and there is nothing to space.
    if (label == blankLabel || !letter.hasLabel(label)) return letter.gotoAndStop(blankLabel);

    letter.gotoAndStop(label);
    if (style == Settings::CURSIVE)
        setJoinedGlyph(letter.child("letter0"), label, app, upperCase);
    else
        setSeparateGlyphs(letter, label, app, upperCase);
    spaceGlyphs(letter);
}

void Letter::spaceGlyphs(Clip& unit) {
    const auto glyphs = unit.series("letter");
    // Begins one gap short, as n glyphs have n - 1 gaps. Widths of 30 and 20 give -5 + 35 + 25 =
    // 55, so the first runs from -27.5 to 2.5 and the second from 7.5 to 27.5.
    double width = -glyphGap;
    for (const Clip* glyph : glyphs) width += glyph->width() + glyphGap;
    double x = -width / 2;
    for (Clip* glyph : glyphs) {
        // Moves by the edge of the ink, so it does not matter where in the glyph its origin lies.
        glyph->moveBy(x - glyph->bounds().x, 0);
        x += glyph->width() + glyphGap;
    }
}

} // namespace com::phonics
