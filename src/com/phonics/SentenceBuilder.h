#pragma once

#include "com/phonics/Letter.h"

namespace com::phonics {

/// Writes a caption on one line of a clip, about the clip's child `letterPos_mc`. The `Letter` clips, named `letter1`
/// onwards, are kept from one caption to the next.
class SentenceBuilder final {
public:
    static constexpr int LETTER_GAP = 5;
    static constexpr int LETTER_SPACE = 35;
    static constexpr int WORD_WIDTH = 500;
    static constexpr int WORD_HEIGHT = 65;

    /// A caption that ends with a full stop starts with a capital; no other capital or full stop is shown.
    /// The whole clip is shrunk to fit.
    static void build(std::string_view caption, Clip& clip, const game::GlimmetInterface& app);
};

} // namespace com::phonics
