/*
 * Looks a letter up in a fixed table of similar shapes and returns each character of its row as a
 * string of its own.
 */
#include "com/phonics/Phonics.h"

namespace com::phonics {
namespace {

// Each row is read one way only: "a" lists "d", but "d" does not list "a".
constexpr std::pair<std::string_view, std::string_view> SIMILAR[] = {
    {"a", "oed"}, {"b", "dpq"}, {"c", "ae"},  {"d", "bpq"}, {"e", "oc"},  {"f", "l"},   {"g", "pq"},
    {"h", "lbd"}, {"i", "lj"},  {"j", "ilt"}, {"k", "hb"},  {"l", "itj"}, {"m", "n"},   {"n", "mr"},
    {"o", "ae"},  {"p", "bdq"}, {"q", "pdb"}, {"r", "n"},   {"s", "z"},   {"t", "ilj"}, {"u", "n"},
    {"v", "uw"},  {"w", "uv"},  {"x", "k"},   {"y", "vu"},  {"z", "s"},
};

} // namespace

std::vector<std::string> Phonics::getSimilarLetters(std::string_view letter) {
    std::vector<std::string> letters;
    for (const auto& [key, row] : SIMILAR) {
        if (key != letter) continue;
        for (const char similar : row) letters.emplace_back(1, similar);
    }
    return letters;
}

} // namespace com::phonics
