#include "com/games/literacy/RhymeQuestion.h"

#include "com/games/Activity.h"
#include "com/games/Draws.h"

#include <algorithm>

namespace com::games::rhymes {
namespace {

using tools::Tools;

constexpr int distractors = 3;

/// The first words of the sets that are kept for `HARD`.
constexpr std::string_view hardSets[] = {"pin", "pen",  "mop", "drill", "sack", "bell",
                                         "zip", "ball", "pot", "shoe",  "oil",  "dolly"};

int drawFirstOfSet(int level) {
    for (;;) {
        const int index = setSize * Tools::rand(wordCount / setSize);
        const bool hard = std::ranges::count(hardSets, wordArray[index]) > 0;
        if (hard == (level >= HARD)) return index + 1;
    }
}

} // namespace

Question drawQuestion(int level) {
    const int first = drawFirstOfSet(level);
    std::vector<int> words = draw::permutation(setSize);
    for (int& word : words) word += first;
    while (words.size() < setSize + distractors) {
        const int other = draw::ceiling(wordCount);
        if (std::ranges::count(words, other) == 0) words.push_back(other);
    }
    return {{words[0], words[1], words[2]}, {words[3], words[4], words[5], words[6]}, Tools::randBetween(1, 4)};
}

} // namespace com::games::rhymes
