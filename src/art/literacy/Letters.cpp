// The symbol "Letter": every phoneme unit in three hands. Its origin is at the middle of an x, which is 32 high, and
// its letters reach 34 above that and 32 below.
#include "art/Catalogue.h"
#include "com/phonics/Letter.h"
#include "com/phonics/PhonemeTable.h"
#include "com/phonics/Phonics.h"

#include <algorithm>

namespace art {
namespace {

using com::phonics::Letter;

/// Glyphs are drawn to match Andika at this size, centred, with their origin on the baseline.
constexpr double drawnSize = 100;
// An x that is 32 high about the origin has its foot at 16, and that is where the baseline goes.
// The scale turns a drawn size of 100 into 64.
constexpr Pose onBaseline = at(0, 16).scaled(0.64);

constexpr std::string_view groups[] = {"ai", "air",     "ar",       "ch",      "ck", "ea", "ear", "ee",
                                       "er", "ff",      "ie",       "igh",     "ll", "ng", "oa",  "oi",
                                       "oo", "oo_long", "oo_short", "or",      "ou", "ow", "qu",  "sh",
                                       "ss", "th",      "th_hard",  "th_soft", "ue", "ur", "ure", "zz"};

// Those that have variants, once for each variant.
constexpr std::string_view precursiveVariants[] = {"f", "f", "k", "k", "o", "v", "w", "x"};
// A unit listed once has one drawing besides its plain one. Each entry added here needs a picture
// with the next number in its sheet.
constexpr std::string_view cursiveVariants[] = {"b", "f", "g",  "j",  "k",   "p",  "s",  "v",  "w",  "x",
                                                "y", "z", "ck", "ff", "igh", "ng", "ow", "sh", "ss", "zz"};

// The frames are the plain form, then the variants, then the capital. With two variants, as for
// the precursive "f", the capital is on frame 4; with none, it is on frame 2. The capital is thus
// the last frame in every hand, but not at a fixed number.
Symbol drawnGlyph(const std::string& sheet, const std::string& letters, std::ptrdiff_t variants) {
    const std::string part = "literacy/letters-" + sheet + '#' + letters;
    std::vector<Art> forms{picture(part, colour::ink)};
    for (int variant = 1; variant <= variants; ++variant)
        forms.push_back(picture(numbered(part + '-', variant), colour::ink));
    forms.push_back(picture(part + "-capital", colour::ink));
    return choices(forms);
}

std::vector<Art> print(const std::string& letters) {
    std::vector<Art> glyphs;
    for (const char letter : letters) {
        // Holds for a to z only: 'c' gives 99 - 97 + 65 = 67, which is 'C'. An underscore from a
        // unit such as "oo_long" must be gone before this.
        const char capital = static_cast<char>(letter - 'a' + 'A');
        glyphs.emplace_back(choices({text({letter}, {.size = drawnSize}), text({capital}, {.size = drawnSize})}));
    }
    return glyphs;
}

std::vector<Art> precursive(const std::string& letters) {
    std::vector<Art> glyphs;
    for (const char character : letters) {
        const std::string letter{character};
        glyphs.emplace_back(drawnGlyph("precursive", letter, std::ranges::count(precursiveVariants, letter)));
    }
    return glyphs;
}

// A group is one joined drawing from a sheet of its own, so this returns a single glyph however
// many letters it is given.
std::vector<Art> cursive(const std::string& letters) {
    return {
        drawnGlyph(letters.size() == 1 ? "cursive" : "joined", letters, std::ranges::count(cursiveVariants, letters))};
}

// Gives each unit one frame, labelled with its full name, while the glyphs come from the name
// without its phoneme type. The hands all walk the same two lists, so a unit has the same frame in
// each. Only units of several glyphs need spacing, which leaves out the joined ones. The blank is
// the frame after the last unit and holds no glyph.
Symbol hand(std::vector<Art> (*glyphsOf)(const std::string&)) {
    Symbol units;
    int frame = 0;
    const auto add = [&](std::string_view unit) {
        units.label(++frame, unit);
        int count = 0;
        for (const Art& glyph : glyphsOf(com::phonics::removePhonemeType(unit)))
            units.child(numbered("letter", count++), glyph, onBaseline, on(frame));
        if (count > 1) units.script(frame, Letter::spaceGlyphs);
    };
    std::ranges::for_each(com::phonics::Phonics::LETTERS, add);
    std::ranges::for_each(groups, add);
    return units.label(frame + 1, Letter::blankLabel).stopAt(1);
}

// The frame chooses the hand: 1 print, 2 precursive, 3 cursive. All three are called "letter", so
// the same child name serves for whichever is showing.
Symbol letter() {
    return Symbol::of<Letter>()
        .stopAt(1)
        .child("letter", hand(print), on(1))
        .child("letter", hand(precursive), on(2))
        .child("letter", hand(cursive), on(3))
        .place(text(".", {.size = drawnSize}), onBaseline, on(Letter::fullStopFrame));
}

const Entry entry("Letter", letter);

} // namespace
} // namespace art
