#include "com/games/literacy/FeedingQuestion.h"

#include "com/games/Draws.h"
#include "com/phonics/Words.h"

#include <string_view>
#include <utility>

namespace com::games {
namespace {

/// The lid is drawn raised over a pot, and a pot is a pan: a child who reads either word sees two that fit.
constexpr std::pair<std::string_view, std::string_view> sameThing[] = {{"pot", "lid"}, {"pan", "lid"}, {"pan", "pot"}};

} // namespace

FeedingQuestion FeedingQuestion::draw(const game::GlimmetInterface& app) {
    const phonics::Words wordData;
    std::array<std::string, 2> words{wordData.getWord(app)};
    do words[1] = wordData.getWord(app);
    while (words[1] == words[0] || draw::paired(sameThing, words[0], words[1]));
    if (tools::Tools::rand(2) == 1) std::swap(words[0], words[1]);
    return {words, draw::oneOf(words)};
}

} // namespace com::games
