#pragma once

#include "com/phonics/PhonemeTable.h"

#include <array>

namespace com::game {
class GlimmetInterface;
}

namespace com::phonics {

/// The vocabulary: words to read at each level, and the units in which any word is shown and sounded out.
class Words {
public:
    // clang-format off
    /// Words to read below `HARD`.
    static constexpr auto SIMPLE_WORDS = std::to_array<std::string_view>({
        "tap", "pan", "pin", "tin", "mat", "map", "pig", "dog", "pot", "mop", "cat", "cot", "cap", "cog", "can",
        "kit", "sock", "tick", "peg", "pen", "net", "ten", "sun", "duck", "mug", "cup", "nut", "rod", "rug", "rat",
        "rock", "hat", "ham", "hen", "bin", "bed", "bug", "bun", "bib", "bat", "bus", "bag", "log", "lid", "lock",
        "bull",
    });
    /// Words to read at `HARD`.
    static constexpr auto HARDER_WORDS = std::to_array<std::string_view>({
        "jam", "jug", "van", "web", "wig", "box", "six", "fox", "chip", "chess", "chick", "fish", "shed", "shell",
        "ship", "dish", "bush", "moth", "bath", "ring", "gong", "chain", "nail", "jeep", "sheep", "teeth", "boat",
        "goat", "coat", "toad", "soap", "hook", "wood", "book", "wool", "boot", "moon", "hoop", "roof", "horn",
        "fork", "torch", "cork", "cart", "shark", "card", "foil", "coin",
    });
    /// The extra nouns of each level.
    static constexpr auto EASY_NOUNS = std::to_array<std::string_view>({
        "bag", "bug", "hat", "hen", "log", "lid", "lock", "box", "fox", "six", "wig", "cat", "can", "cap", "dog",
        "duck", "map", "mug", "pig", "pot", "pen", "rug", "ram", "rat", "sock", "sun", "tap", "ten", "boot", "car",
        "dish", "fish", "goat", "goal", "gong", "moon", "ring", "sheep", "ship", "toad",
    });
    static constexpr auto MEDIUM_NOUNS = std::to_array<std::string_view>({
        "cat", "can", "cap", "dog", "duck", "map", "mug", "pig", "pot", "pen", "rug", "ram", "rat", "sock", "sun",
        "tap", "ten",
    });
    static constexpr auto HARD_NOUNS = std::to_array<std::string_view>({
        "bag", "bug", "hat", "hen", "log", "lid", "lock", "box", "fox", "six", "wig",
    });
    // clang-format on

    /// A word to read, drawn from the list of the activity's level.
    std::string getWord(const game::GlimmetInterface& app) const;

    /// A noun, drawn from the list of the activity's level.
    std::string getExtraWord(const game::GlimmetInterface& app) const;

    /// The word's list in the one table that the whole application shares. A word that the table lacks is split into
    /// its characters and added. Change only a copy: every later caller gets this same list.
    Units& getPhonemes(std::string_view word) const;
};

} // namespace com::phonics
