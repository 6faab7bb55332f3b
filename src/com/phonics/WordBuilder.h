#pragma once

#include "com/phonics/Letter.h"

namespace com::phonics {

/// Writes a word as a row of `Letter` clips, one a unit, named `letter1` onwards.
class WordBuilder final {
public:
    static constexpr int WORD_SPACE = 5;
    static constexpr int MAX_WIDTH = 250;
    static constexpr int MAX_HEIGHT = 70;

    /// Replaces all that the container holds. The word is centred on its origin, and shrunk to fit but never enlarged.
    static void build(std::string_view word, Clip& container, const game::GlimmetInterface& app,
                      int maxWidth = MAX_WIDTH, int maxHeight = MAX_HEIGHT);
};

} // namespace com::phonics
