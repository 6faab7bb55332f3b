#pragma once

#include <algorithm>
#include <string_view>
#include <utility>

namespace com::games {

/// Word pictures that a small child would call by another name: the toad is a frog, the hen a chicken, the ram a
/// sheep, the rat a mouse, the dish a bowl, the lid (raised over its pot) a pot, the ship a boat, the cub a lion, the
/// bun a cake, the cot a bed, the shark's fin a shark, the yam a potato, the moat a castle, the nut a peanut, the
/// barking dog a dog, the mac a coat, the sail and the ark boats, the jet a plane, what boils a pot, the fallen child
/// a fall, the brolly an umbrella, the belly a tummy, the crook a robber, the bait a worm and the cue (on its table)
/// snooker.
constexpr std::pair<std::string_view, std::string_view> pictureNames[] = {
    {"toad", "frog"},  {"hen", "chicken"},     {"ram", "sheep"},   {"rat", "mouse"},    {"dish", "bowl"},
    {"lid", "pot"},    {"ship", "boat"},       {"cub", "lion"},    {"bun", "cake"},     {"cot", "bed"},
    {"fin", "shark"},  {"yam", "potato"},      {"moat", "castle"}, {"nut", "peanut"},   {"bark", "dog"},
    {"mac", "coat"},   {"sail", "boat"},       {"ark", "boat"},    {"jet", "plane"},    {"boil", "pot"},
    {"fell", "fall"},  {"brolly", "umbrella"}, {"belly", "tummy"}, {"crook", "robber"}, {"bait", "worm"},
    {"cue", "snooker"}};

/// What a small child would call the picture of `word`: for most pictures, the word.
constexpr std::string_view likelyName(std::string_view word) {
    const auto* named = std::ranges::find(pictureNames, word, &std::pair<std::string_view, std::string_view>::first);
    return named == std::end(pictureNames) ? word : named->second;
}

/// Whether a small child would call the picture of `word` by another name.
constexpr bool namedOtherwise(std::string_view word) {
    return likelyName(word) != word;
}

} // namespace com::games
