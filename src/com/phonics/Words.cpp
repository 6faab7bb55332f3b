/*
 * Draws random words by the activity's level and keeps the single table of phoneme units, which is
 * filled at first use and extended by each new word asked for.
 */
#include "com/phonics/Words.h"

#include "com/game/GlimmetInterface.h"
#include "com/tools/Tools.h"

#include <span>

namespace com::phonics {
namespace {

using game::GlimmetInterface;

std::string drawFrom(std::span<const std::string_view> list) {
    return std::string(list[tools::Tools::rand(static_cast<int>(list.size()))]);
}

} // namespace

std::string Words::getWord(const GlimmetInterface& app) const {
    return app.getLevel() == GlimmetInterface::HARD ? drawFrom(HARDER_WORDS) : drawFrom(SIMPLE_WORDS);
}

std::string Words::getExtraWord(const GlimmetInterface& app) const {
    switch (app.getLevel()) {
    case GlimmetInterface::HARD: return drawFrom(HARD_NOUNS);
    case GlimmetInterface::MEDIUM: return drawFrom(MEDIUM_NOUNS);
    default: return drawFrom(EASY_NOUNS);
    }
}

Units& Words::getPhonemes(std::string_view word) const {
    // An empty word gets a list outside the table, cleared on each call so that nothing a caller
    // added to it survives.
    if (word.empty()) {
        static Units none;
        none.clear();
        return none;
    }
    static PhonemeTable phonemes = initPhonemes();
    if (const auto known = phonemes.find(word); known != phonemes.end()) return known->second;
    // A std::map keeps its elements in place, so references handed out earlier stay valid when
    // this adds one.
    Units& units = phonemes[std::string(word)];
    for (const char character : word) units.emplace_back(1, character);
    return units;
}

} // namespace com::phonics
