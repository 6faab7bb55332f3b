#pragma once

#include <array>
#include <string_view>

/// The rhymes of Nudge rhyming. A word is known by its number from 1, which is also its frame in the picture clip.
namespace com::games::rhymes {

constexpr int setSize = 4;

/// Every four in a row rhyme.
// clang-format off
constexpr auto wordArray = std::to_array<std::string_view>({
    "sun", "gun", "bun", "run",                 "sock", "clock", "rock", "lock",
    "snail", "nail", "tail", "sail",            "tap", "cap", "clap", "map",
    "pan", "can", "fan", "van",                 "pin", "fin", "tin", "bin",
    "plug", "mug", "rug", "jug",                "pen", "ten", "men", "hen",
    "mat", "cat", "rat", "hat",                 "mop", "top", "pop", "hop",
    "dolly", "lolly", "trolly", "brolly",       "drill", "hill", "pill", "spill",
    "gate", "plate", "bait", "eight",           "king", "ring", "sing", "swing",
    "sack", "pack", "mac", "black",             "rain", "chain", "train", "plane",
    "hook", "book", "cook", "crook",            "hair", "pear", "chair", "stair",
    "bell", "well", "shell", "fell",            "jelly", "welly", "belly", "smelly",
    "zip", "pip", "hip", "chip",                "ball", "wall", "tall", "fall",
    "net", "wet", "jet", "pet",                 "dog", "cog", "log", "frog",
    "pot", "cot", "dot", "hot",                 "shoe", "cue", "blue", "glue",
    "three", "bee", "pea", "knee",              "boat", "goat", "coat", "moat",
    "ark", "bark", "park", "dark",              "oil", "foil", "soil", "boil",
    "pie", "tie", "fly", "lie",
});
// clang-format on

constexpr int wordCount = wordArray.size();

struct Question {
    /// Three words of one set.
    std::array<int, 3> shown;
    /// The set's fourth word, and then three different words of other sets.
    std::array<int, 4> options;
    /// The option that shows at first, which is never the rhyme.
    int firstOption;
};

Question drawQuestion(int level);

} // namespace com::games::rhymes
