/*
 * Compares letters with a fixed lower-case list, either as a whole word or as a run inside a
 * longer row. Case counts: capitals match nothing.
 */
#include "com/games/literacy/RudeWords.h"

#include <algorithm>
#include <array>

namespace com::games {
namespace {

// clang-format off
constexpr std::array<std::string_view, 45> RUDEWORDS{
    "ass", "bum", "cok", "cum", "dik", "fag", "fuk", "git", "jap", "nig", "nob", "pee", "pis", "poo", "sex", "tit",
    "wog",
    "arse", "cock", "coon", "crap", "cunt", "damn", "dick", "dyke", "fuck", "gook", "homo", "knob", "paki", "piss",
    "porn", "rape", "shag", "shit", "slag", "slut", "spic", "suck", "tits", "turd", "twat", "wank",
    "bitch", "whore",
};
// clang-format on

} // namespace

bool isRude(std::string_view word) {
    return std::ranges::find(RUDEWORDS, word) != RUDEWORDS.end();
}

// Also catches a word with letters around it: "abumc" is caught here, but `isRude` lets it pass.
bool hidesRudeWord(std::string_view letters) {
    return std::ranges::any_of(RUDEWORDS, [&](std::string_view rude) { return letters.find(rude) != letters.npos; });
}

} // namespace com::games
