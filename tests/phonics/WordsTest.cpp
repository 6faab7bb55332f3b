/*
 * Checks the word lists behind the phonics games: how words split into units, which words each
 * level draws, that the vocabulary's pictures are really drawn, and which letters pass for
 * similar. The draws are random, so they are repeated until the whole list can be expected to have
 * turned up.
 */
#include "art/things/Words.h"
#include "com/phonics/Phonics.h"
#include "com/phonics/Words.h"
#include "phonics/Classroom.h"

#include <set>

namespace {

using namespace com::phonics;
using com::game::GlimmetInterface;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;
using WordsTest = support::Classroom;

TEST_F(WordsTest, SplitsWordsIntoUnits) {
    // The same letters may give different units, as "oo" does in boot and book, and a double
    // letter may give one, as in egg. Capitals are kept.
    const std::pair<std::string, Units> cases[] = {
        {"", {}},
        {"cat", {"c", "a", "t"}},
        {"Ship", {"S", "h", "i", "p"}},
        {"boot", {"b", "oo_long", "t"}},
        {"book", {"b", "oo_short", "k"}},
        {"then", {"th_soft", "e", "n"}},
        {"thigh", {"th_hard", "igh"}},
        {"egg", {"e", "g"}},
        {"elephant", {"e", "l", "e", "f", "a", "n", "t"}},
        {"octopus", {"o", "c", "t", "p", "u", "s"}},
    };
    for (const auto& [word, units] : cases) EXPECT_EQ(Words().getPhonemes(word), units) << word;
    // Both temporaries live until the comparison is done, so equal addresses mean that the units
    // are stored outside the Words objects.
    EXPECT_EQ(&Words().getPhonemes("cat"), &Words().getPhonemes("cat"));
    EXPECT_EQ(initPhonemes().size(), 423U);
}

TEST_F(WordsTest, EachLevelDrawsTheWholeOfItsLists) {
    const auto check = [&](int level, const auto& words, const auto& nouns) {
        app.setLevel(level);
        std::set<std::string> drawnWords, drawnNouns;
        // Enough draws to miss nothing in practice: from 50 words drawn evenly, a given one stays
        // away with a chance of about 2 in a billion.
        for (int i = 0; i < 1000; ++i) {
            drawnWords.insert(Words().getWord(app));
            drawnNouns.insert(Words().getExtraWord(app));
        }
        // The match is one to one, so a word listed twice would fail as surely as one never drawn.
        EXPECT_THAT(drawnWords, UnorderedElementsAreArray(words));
        EXPECT_THAT(drawnNouns, UnorderedElementsAreArray(nouns));
    };
    check(GlimmetInterface::EASY, Words::SIMPLE_WORDS, Words::EASY_NOUNS);
    check(GlimmetInterface::MEDIUM, Words::SIMPLE_WORDS, Words::MEDIUM_NOUNS);
    check(GlimmetInterface::HARD, Words::HARDER_WORDS, Words::HARD_NOUNS);
}

TEST_F(WordsTest, EveryWordThatCanBeDrawnHasAPicture) {
    const auto pictures = art::Art(art::things::vocabulary()).createClip();
    EXPECT_EQ(pictures->totalFrames(), 97);
    for (const auto& label : pictures->labels()) {
        pictures->gotoAndStop(label.name);
        // The larger side is measured, so a long thin picture passes.
        EXPECT_GT(std::max(pictures->width(), pictures->height()), 80) << label.name;
    }
}

TEST(PhonicsTest, OnlyLowerCaseLettersHaveSimilarOnes) {
    EXPECT_THAT(Phonics::getSimilarLetters("q"), ElementsAre("p", "d", "b"));
    // Likeness runs one way: a d is offered beside an a, but never an a beside a d.
    EXPECT_THAT(Phonics::getSimilarLetters("a"), ElementsAre("o", "e", "d"));
    EXPECT_THAT(Phonics::getSimilarLetters("d"), ElementsAre("b", "p", "q"));
    EXPECT_THAT(Phonics::getSimilarLetters("f"), ElementsAre("l"));
    EXPECT_THAT(Phonics::getSimilarLetters("l"), ElementsAre("i", "t", "j"));
    // Each letter must have at least one neighbour, while any other text gets an empty list.
    for (const auto letter : Phonics::LETTERS) EXPECT_FALSE(Phonics::getSimilarLetters(letter).empty()) << letter;
    for (const auto other : {"B", "sh", ""}) EXPECT_THAT(Phonics::getSimilarLetters(other), IsEmpty());
}

} // namespace
