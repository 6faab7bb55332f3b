#pragma once

#include <array>
#include <string>
#include <vector>

namespace com::phonics {

/// The alphabet, and the letters that a child may take for one another.
class Phonics final {
public:
    static constexpr std::array<std::string_view, 26> LETTERS = {"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                                                 "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                                                 "s", "t", "u", "v", "w", "x", "y", "z"};

    /// The letters that look like this one; none for any text but a lower-case letter. The relation is not symmetric.
    static std::vector<std::string> getSimilarLetters(std::string_view letter);
};

} // namespace com::phonics
