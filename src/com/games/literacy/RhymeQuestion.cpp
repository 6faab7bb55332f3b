#include "com/games/literacy/RhymeQuestion.h"

#include "com/games/Activity.h"
#include "com/games/Draws.h"
#include "com/games/literacy/PictureNames.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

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

/// Words whose pictures show the same thing besides those that `pictureNames` gives (the barking dog is a dog, the
/// sail a boat): the child who fell lies where it fell.
constexpr std::pair<std::string_view, std::string_view> lookAlike[] = {{"fell", "lie"}};

/// Pictures of a thing that no word names but that rhymes with a set: the shark's fin is a shark, as in bark and park.
constexpr std::pair<std::string_view, std::string_view> rhymingThing[] = {{"fin", "ark"}};

/// The rhyme set of a word of the list, or -1 for another word.
int setOf(std::string_view word) {
    const auto* found = std::ranges::find(wordArray, word);
    return found == wordArray.end() ? -1 : static_cast<int>(found - wordArray.begin()) / setSize;
}

/// The rhyme sets that a child may hear in the picture of `word`, called by its word or by what it shows, -1 where
/// none: the barking dog's are the bark's and the dog's, the sail's the boat's, the shark's fin's the ark's.
std::array<int, 2> heardSets(std::string_view word) {
    const auto* thing = std::ranges::find(rhymingThing, word, &std::pair<std::string_view, std::string_view>::first);
    return {setOf(word), setOf(thing == std::end(rhymingThing) ? likelyName(word) : thing->second)};
}

/// Whether the picture of `candidate` could be taken for `word`, or seems to rhyme with it as a child calls either
/// picture: the barking dog with the frog, the sail with the mac (a boat and a coat), the shark's fin with the park,
/// the cot with what boils (a pot).
bool mistakenFor(int candidate, int word) {
    const std::pair pair{wordArray[candidate - 1], wordArray[word - 1]};
    const std::array<int, 2> heard = heardSets(pair.second);
    const auto rhymes = [&](int set) { return set >= 0 && std::ranges::count(heard, set) > 0; };
    return std::ranges::any_of(heardSets(pair.first), rhymes) || likelyName(pair.first) == likelyName(pair.second) ||
           draw::paired(lookAlike, pair.first, pair.second);
}

} // namespace

Question drawQuestion(int level) {
    const int first = drawFirstOfSet(level);
    std::vector<int> words;
    // Where the rhyme is a picture, one named otherwise would never be taken for it; shown among the three, it leaves
    // the others to tell the rhyme.
    do {
        words = draw::permutation(setSize);
        for (int& word : words) word += first;
    } while (level != MEDIUM && namedOtherwise(wordArray[words[setSize - 1] - 1]));
    // Where the candidates are pictures, one that shows a word of the rhyme would be taken for it.
    const auto mistakable = [&](int other) {
        return level != MEDIUM &&
               std::ranges::any_of(std::span(words).first(setSize), [&](int word) { return mistakenFor(other, word); });
    };
    while (words.size() < setSize + distractors) {
        const int other = draw::ceiling(wordCount);
        if (std::ranges::count(words, other) == 0 && !mistakable(other)) words.push_back(other);
    }
    return {{words[0], words[1], words[2]}, {words[3], words[4], words[5], words[6]}, Tools::randBetween(1, 4)};
}

} // namespace com::games::rhymes
