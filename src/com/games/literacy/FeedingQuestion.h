#pragma once

#include "com/game/GlimmetInterface.h"

#include <array>

namespace com::games {

/// What Read and feed and Blending both ask: the dog and the cat each have a word, and the monster wants one of them.
struct FeedingQuestion {
    /// The dog's and the cat's.
    std::array<std::string, 2> words;
    std::string correctWord;

    /// Never two words whose pictures a child would take for the same thing.
    static FeedingQuestion draw(const game::GlimmetInterface& app);
};

} // namespace com::games
