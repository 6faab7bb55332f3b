/*
 * Turns two constant word lists into a table from each word to the units that sound it. A dotted
 * entry is split into its units. For a regular word the key is made by joining those units without
 * their marks, while an irregular word brings its key with it. The marks, such as _hard and _long,
 * stay in the stored units, where they tell apart sounds that are written alike, as in "book" and
 * "boot". The functions for splitting, for removing marks and for lowering case keep no state.
 */
#include "com/phonics/PhonemeTable.h"

namespace com::phonics {
namespace {

// clang-format off
/// Words that their units spell.
constexpr std::string_view REGULAR[] = {
    "a.b.ou.t", "a.ff.air", "ai.d", "ai.m", "air.p.or.t", "air.sh.i.p", "a.l.o.ng", "a.l.ou.d", "ar.g.ue", "ar.k",
    "ar.m", "a.sh", "b.a.ck", "b.a.ng", "b.ar", "b.ar.b.e.c.ue", "b.ar.b.e.q.ue", "b.ar.k", "b.a.sh", "b.a.th_hard",
    "b.ear.d", "b.ee", "b.ee.f", "b.ee.p", "b.e.ll", "b.e.n.ch", "b.oa.t", "b.oi.l", "b.oo_short.k", "b.oo_long.t",
    "b.or.n", "b.o.ss", "b.o.th_soft.er", "b.ow", "b.o.x.er", "b.u.ck.e.t", "b.u.ll", "b.u.n.ch", "b.ur.n",
    "b.ur.p", "b.u.sh", "b.u.zz", "c.ar", "c.ar.d", "c.ar.t", "c.a.sh", "ch.ai.n", "ch.air", "ch.a.t", "ch.e.ck",
    "ch.ee.k", "ch.ee.s.e", "ch.e.ss", "ch.i.ck", "ch.i.ck.e.n", "ch.i.ll", "ch.i.n", "ch.i.p", "ch.o.p", "ch.u.g",
    "ch.ur.ch", "c.l.o.th_soft.e.s", "c.l.ou.d", "c.oa.ch", "c.oa.t", "c.o.ff.ee", "c.oi.l", "c.oi.n",
    "c.oo_short.k", "c.oo_long.l", "c.or.d", "c.or.k", "c.or.n", "c.or.n.er", "c.ou.ch", "c.ow", "c.r.o.ss", "c.ue",
    "c.u.ff", "c.ur.d", "c.ure", "c.ur.l", "d.a.sh", "d.ear", "d.e.ck", "d.ee.p", "d.ee.p.er", "d.ie", "d.ie.d",
    "d.ie.s", "d.i.sh", "d.o.ck", "d.o.ll", "d.ow.n", "d.u.ck", "d.ue", "d.ue.l", "d.u.ll", "ear.w.i.g", "e.qu.a.l",
    "e.v.er", "f.air", "f.air.s", "f.air.y", "f.a.ng", "f.ar", "f.ar.m", "f.ar.m.er", "f.ar.m.y.ar.d",
    "f.a.th_soft.er", "f.ear", "f.e.a.th_soft.er", "f.ee.l", "f.ee.t", "f.er.n", "f.igh.t", "f.i.ll",
    "f.i.r.e.e.n.g.i.n.e", "f.i.sh", "f.i.zz", "f.l.ie.s", "f.l.ow.er", "f.oa.l", "f.oa.m", "f.oi.l", "f.oo_long.d",
    "f.oo_short.t", "f.or", "f.or.k", "f.or.m", "f.or.t", "f.ou.l", "f.ou.n.t.ai.n", "f.ou.r", "f.r.o.g", "f.ue.l",
    "f.ur", "f.u.ss", "g.ai.n", "g.a.t.e", "g.a.th_soft.er", "g.ear", "g.oa.l", "g.oa.t", "g.o.ng", "g.oo_short.d",
    "g.ow.n", "g.r.a.ss", "h.a.ck", "h.ai.l", "h.air", "h.air.c.u.t", "h.air.s", "h.a.ng", "h.ar.d", "h.ear",
    "h.ee.l", "h.er", "h.er.b", "h.igh", "h.i.ll", "h.i.ss", "h.oo_short.d", "h.oo_long.f", "h.oo_short.k",
    "h.oo_long.p", "h.or.n", "h.or.s.e", "h.ow.l", "h.u.ff", "h.ur.t", "h.u.sh", "i.g.l.oo_long", "i.ss.ue",
    "j.a.ck", "j.a.ck.e.t", "j.ai.l", "j.ar", "j.a.zz", "j.ee.p", "j.oi.n", "k.ee.p", "k.er.b", "k.i.ck", "k.i.ng",
    "k.i.ss", "k.i.t.e", "l.air", "l.air.s", "l.a.m.b", "l.e.ss", "l.i.ck", "l.ie", "l.igh.t", "l.i.o.n",
    "l.i.qu.i.d", "l.oa.d", "l.oa.f", "l.o.ck", "l.o.ng", "l.oo_short.k", "l.or.d", "l.ou.d", "l.u.ck", "l.u.n.ch",
    "l.u.ng", "l.ur.k", "m.a.ck", "m.a.g.p.ie", "m.ai.n", "m.a.n.ure", "m.ar.ch", "m.ar.k", "m.ar.k.e.t", "m.a.ss",
    "m.a.t.ure", "m.a.z.e", "m.ee.t", "m.e.ss", "m.igh.t", "m.i.x.t.ure", "m.oa.n", "m.oo_long.n", "m.o.th_hard",
    "m.o.th_soft.er", "m.ou.th_hard", "m.u.ch", "n.ai.l", "n.a.t.ure", "n.ear", "n.e.ck", "n.e.s.t", "n.e.v.er",
    "n.igh.t", "n.or.th_hard", "n.ow", "oa.k", "o.ff", "oi.l", "ou.ch", "ou.t", "ow.l", "p.a.ck", "p.a.ck.e.t",
    "p.ai.n", "p.ai.n.t", "p.air", "p.air.s", "p.ar.k", "p.a.ss", "p.a.th_hard", "p.ear", "p.e.ck", "p.ee.k",
    "p.er.ch", "p.i.ck", "p.i.c.t.ure", "p.ie", "p.i.n.ch", "p.i.ng.p.o.ng", "p.o.ck.e.t", "p.oi.s.o.n", "p.o.p",
    "p.or.ch", "p.or.k", "p.ou.ch", "p.ou.t", "p.ow.d.er", "p.ow.er", "p.u.ff", "p.u.ll", "p.u.n.ch", "p.ure",
    "p.u.sh", "qu.a.ck", "qu.ee.n", "qu.i.ck", "qu.i.t", "qu.i.z", "r.ai.d", "r.ai.l", "r.ai.n", "r.a.ng", "r.ear",
    "r.e.s.c.ue", "r.i.ch", "r.igh.t", "r.i.ng", "r.oa.d", "r.o.ck", "r.o.ck.e.t", "r.oo_long.f",
    "r.oo_long.f.t.o.p", "r.oo_long.t", "r.ow", "r.u.ng", "r.u.sh", "s.a.ck", "s.ai.l", "s.a.ng", "s.c.ou.t",
    "s.ee", "s.ee.d", "s.ee.d.s", "s.ee.m", "s.e.ll", "sh.ar.k", "sh.ar.p", "sh.e.d", "sh.ee.p", "sh.ee.t",
    "sh.e.ll", "sh.i.n", "sh.i.p", "sh.o.ck", "sh.oo_short.k", "sh.oo_long.t", "sh.o.p", "sh.or.t", "sh.o.t",
    "sh.ou.t", "sh.ow.er", "sh.u.t", "s.i.ck", "s.igh", "s.igh.t", "s.i.ng", "s.oa.k", "s.oa.p", "s.o.ck", "s.oi.l",
    "s.o.ng", "s.oo_long.n", "s.or.t", "s.ou.th_hard", "s.p.ear", "s.p.ou.t", "s.qu.i.d", "s.t.air.s", "s.t.a.t.ue",
    "s.u.ch", "s.ure", "s.ur.f", "s.w.i.ng", "t.ai.l", "t.ear", "t.ee.th_hard", "t.e.ll", "t.er.m", "th_soft.a.n",
    "th_soft.a.t", "th_soft.e.m", "th_soft.e.n", "th_hard.i.ck", "th_hard.igh", "th_hard.i.n", "th_hard.i.ng",
    "th_soft.i.s", "th_hard.r.ee", "t.i.ck", "t.i.ck.e.t", "t.ie", "t.igh.t", "t.i.n.f.oi.l", "t.oa.d", "t.o.ff.ee",
    "t.oi.l", "t.oo_long", "t.oo_short.k", "t.oo_long.th_hard", "t.or.ch", "t.or.n", "t.ow.e.l", "t.ow.er",
    "t.ow.n", "t.r.ai.n", "t.r.e.a.s.ure", "t.u.ck", "t.ur.n", "t.ur.n.i.p", "t.ur.t.l.e", "u.m.b.r.e.ll.a",
    "u.n.t.ie", "ur.n", "v.a.l.ue", "v.a.s.e", "v.i.o.l.i.n", "v.u.l.t.ure", "w.ai.l", "w.ea.th_soft.er", "w.ee.d",
    "w.ee.k", "w.ee.p", "w.e.ll", "w.h.a.l.e", "w.i.ck.e.d", "w.i.ll", "w.i.ng", "w.i.sh", "w.i.th_soft",
    "w.oo_short.d", "w.oo_short.l", "w.or.n", "w.ow", "y.ar.d", "y.ear", "y.e.ll", "y.o.g.ur.t", "z.oo_long",
    "z.oo_long.m",
};
// clang-format on

/// Words with letters that no unit stands for.
constexpr std::pair<std::string_view, std::string_view> IRREGULAR[] = {
    {"egg", "e.g"},          {"elephant", "e.l.e.f.a.n.t"},
    {"fence", "f.e.n.c"},    {"hammer", "h.a.m.er"},
    {"house", "h.ou.s"},     {"key", "k.ee"},
    {"ladder", "l.a.d.er"},  {"letter", "l.e.t.er"},
    {"mouse", "m.ou.s"},     {"octopus", "o.c.t.p.u.s"},
    {"purse", "p.ur.s"},     {"thimble", "th_hard.i.m.b.l"},
    {"yellow", "y.e.l.o.w"},
};

// Copies each part into the result, marks included: "b.oo_short.k" gives "b", "oo_short" and "k".
Units splitAtDots(std::string_view dotted) {
    Units units;
    for (const std::string_view unit : partsOf(dotted, '.')) units.emplace_back(unit);
    return units;
}

// Right only for words whose units hold all their letters in order: "b", "a" and "th_hard" make
// "bath". An entry in the regular list that breaks this would be stored under a wrong word.
std::string spelling(const Units& units) {
    std::string word;
    for (const std::string& unit : units) word += removePhonemeType(unit);
    return word;
}

} // namespace

// The parts are views into the text and copy nothing, so the text must outlive them. Separators
// next to each other, or one at either end, give empty parts: "a..b" has three parts and "a." has
// two.
std::vector<std::string_view> partsOf(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    // Without this an empty text would give one empty part instead of none.
    if (text.empty()) return parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // For "a.b.ou.t" the starts are 0, 2, 4 and 7. After the last separator `end` is npos, and
        // the huge length that results is cut by `substr` to what is left of the text.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        // At most one past the last character, when the text ends in a separator; `find` and
        // `substr` both accept that position, and the last part is then empty.
        start = end + 1;
    }
}

// Builds the whole table anew on each call and returns it by value. The keys are in lower case,
// because both lists are written so.
PhonemeTable initPhonemes() {
    PhonemeTable table;
    for (const std::string_view dotted : REGULAR) {
        const Units units = splitAtDots(dotted);
        table.emplace(spelling(units), units);
    }
    // The word is given beside its units because it cannot be put together from them: "k.ee" would
    // come out as "kee" and "h.ou.s" as "hous".
    for (const auto& [word, dotted] : IRREGULAR) table.emplace(word, splitAtDots(dotted));
    return table;
}

// Gives the letters that a unit is written with: "th_soft" becomes "th", and "oo_long" becomes
// "oo". A unit without a mark, such as "sh", comes back whole. The result is a copy and does not
// depend on the argument's lifetime.
std::string removePhonemeType(std::string_view unit) {
    // The first mark found settles it, and everything from its underscore on is dropped. A new
    // kind of mark has to be added to this list, or it would stay in the spelling and so in the
    // key of every regular word that uses it.
    for (const std::string_view mark : {"_hard", "_soft", "_short", "_long"})
        if (const auto at = unit.find(mark); at != std::string_view::npos) return std::string(unit.substr(0, at));
    return std::string(unit);
}

// Changes only the letters A to Z, whatever the locale, and leaves digits, underscores and
// accented letters as they are. So "Th_hard" becomes "th_hard" with its mark intact, which
// `Letter::setLetter` needs, as it looks for a frame by the full label.
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& character : lower)
        if (character >= 'A' && character <= 'Z') character += 'a' - 'A';
    return lower;
}

} // namespace com::phonics
