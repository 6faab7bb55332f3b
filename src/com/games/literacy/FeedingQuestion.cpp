#include "com/games/literacy/FeedingQuestion.h"

#include "com/games/Draws.h"
#include "com/phonics/Words.h"

namespace com::games {

FeedingQuestion FeedingQuestion::draw(const game::GlimmetInterface& app) {
    const phonics::Words wordData;
    std::array<std::string, 2> words{wordData.getWord(app)};
    do words[1] = wordData.getWord(app);
    while (words[1] == words[0]);
    if (tools::Tools::rand(2) == 1) std::swap(words[0], words[1]);
    return {words, draw::oneOf(words)};
}

} // namespace com::games
