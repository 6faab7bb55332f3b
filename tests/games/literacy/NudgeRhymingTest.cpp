#include "com/games/literacy/PictureNames.h"
#include "com/games/literacy/RhymeQuestion.h"
#include "com/phonics/WordBuilder.h"
#include "players/Reading.h"
#include "support/TurnTest.h"

#include <set>
#include <span>

namespace {

using namespace com::games;
using namespace platform;
using NudgeRhymingTest = support::TurnTest;

int setOf(int word) {
    return (word - 1) / rhymes::setSize;
}

TEST_F(NudgeRhymingTest, EachLevelAsksItsOwnSetsAndOnlyOneCandidateRhymes) {
    begin("NudgeRhyming", EASY);
    std::set<int> asked[2];
    for (int round = 0; round < 1500; ++round) {
        const int level = round % 3;
        const auto [shown, options, firstOption] = rhymes::drawQuestion(level);
        std::set<int> words(shown.begin(), shown.end());
        words.insert(options.begin(), options.end());
        ASSERT_EQ(words.size(), 7U);
        for (const int word : shown) ASSERT_EQ(setOf(word), setOf(options[0]));
        ASSERT_THAT(firstOption, testing::AnyOf(1, 2, 3));
        asked[level == HARD].insert(setOf(options[0]) + 1);
    }
    EXPECT_THAT(asked[1], testing::ElementsAre(6, 8, 10, 11, 12, 15, 19, 21, 22, 25, 26, 30));
    EXPECT_EQ(asked[0].size(), 19U);
}

// Some pictures show what another word names (the barking dog is a dog, the sail a boat), or a thing that rhymes with
// a set (the shark's fin).
TEST_F(NudgeRhymingTest, NoPictureOfferedShowsAWordOfTheRhyme) {
    begin("NudgeRhyming", EASY);
    const auto number = [](std::string_view word) {
        return static_cast<int>(std::ranges::find(rhymes::wordArray, word) - rhymes::wordArray.begin()) + 1;
    };
    // A word of the rhyme's set, and a candidate that would be taken for it.
    std::vector<std::pair<int, int>> mistaken{{number("ark"), number("fin")}};
    for (const auto& [one, other] : {std::pair{"dog", "bark"},
                                     {"coat", "mac"},
                                     {"lie", "fell"},
                                     {"fall", "fell"},
                                     {"boat", "sail"},
                                     {"boat", "ark"},
                                     {"plane", "jet"},
                                     {"pot", "boil"}}) {
        mistaken.emplace_back(number(one), number(other));
        mistaken.emplace_back(number(other), number(one));
    }
    // A candidate that seems to rhyme with a picture of the set, as a child calls them: the barking dog is a dog, the
    // ark and the sail boats, the mac a coat, the jet a plane, the fallen child a fall, what boils a pot and the fin a
    // shark; the cot, which a child may call a bed, and the ark, a boat, may still be called by their words.
    for (const auto& [one, other] : {std::pair{"bark", "frog"},
                                     {"bark", "cog"},
                                     {"ark", "goat"},
                                     {"sail", "coat"},
                                     {"mac", "goat"},
                                     {"jet", "train"},
                                     {"fell", "wall"},
                                     {"boil", "dot"},
                                     {"sail", "mac"},
                                     {"sail", "ark"},
                                     {"ark", "mac"},
                                     {"mac", "sail"},
                                     {"ark", "sail"},
                                     {"fin", "park"},
                                     {"fin", "dark"},
                                     {"fin", "ark"},
                                     {"boil", "cot"}})
        mistaken.emplace_back(number(one), number(other));
    const auto offers = [](const rhymes::Question& question, int word, int candidate) {
        return setOf(word) == setOf(question.options[0]) &&
               std::ranges::count(std::span(question.options).subspan(1), candidate) > 0;
    };
    std::array<int, 3> offered{}, offeredNamedOtherwise{};
    for (int round = 0; round < 30000; ++round) {
        const int level = round % 3;
        const rhymes::Question question = rhymes::drawQuestion(level);
        for (const auto& [word, candidate] : mistaken) offered[level] += offers(question, word, candidate);
        offeredNamedOtherwise[level] += std::ranges::any_of(std::span(question.options).subspan(1), [](int number) {
            return namedOtherwise(rhymes::wordArray[number - 1]);
        });
    }
    EXPECT_EQ(offered[EASY], 0);
    EXPECT_EQ(offered[HARD], 0);
    // Written words are told apart by their letters, and are drawn as before.
    EXPECT_GT(offered[MEDIUM], 0);
    // Beside other sets, such pictures are still offered.
    EXPECT_GT(offeredNamedOtherwise[EASY], 0);
    EXPECT_GT(offeredNamedOtherwise[HARD], 0);
}

// The hen looks like a chicken, the fin a shark, the barking dog a dog, the brolly an umbrella.
TEST_F(NudgeRhymingTest, NoRhymeIsAPictureNamedOtherwise) {
    begin("NudgeRhyming", EASY);
    for (const std::string_view word : {"hen", "fin", "bark", "brolly"}) ASSERT_TRUE(namedOtherwise(word)) << word;
    const auto word = [](int number) { return rhymes::wordArray[number - 1]; };
    std::array<int, 3> asRhyme{}, shown{};
    for (int round = 0; round < 6000; ++round) {
        const int level = round % 3;
        const rhymes::Question question = rhymes::drawQuestion(level);
        asRhyme[level] += namedOtherwise(word(question.options[0]));
        shown[level] += std::ranges::count_if(question.shown, [&](int number) { return namedOtherwise(word(number)); });
    }
    EXPECT_EQ(asRhyme[EASY], 0);
    EXPECT_EQ(asRhyme[HARD], 0);
    // A written rhyme is read, and the pictures still show beside the rhyme.
    EXPECT_GT(asRhyme[MEDIUM], 0);
    EXPECT_GT(shown[EASY], 0);
    EXPECT_GT(shown[HARD], 0);
}

TEST_F(NudgeRhymingTest, EveryWordHasItsPictureAndIsSpeltOutWhenWritten) {
    begin("NudgeRhyming", EASY);
    Clip& picture = scene().child("slot0.object.pic");
    Clip& line = scene().addChild(std::make_shared<Clip>());
    for (int frame = 1; const std::string_view word : rhymes::wordArray) {
        picture.gotoAndStop(frame++);
        EXPECT_FALSE(picture.bounds().empty()) << word;
        com::phonics::WordBuilder::build(word, line, app());
        EXPECT_EQ(players::readingOf(line), word);
    }
}

TEST_F(NudgeRhymingTest, ANudgeHoldsTheCountdownOnlyWhileACandidateSlidesOutAndFourComeFullCircle) {
    begin("NudgeRhyming", EASY);
    child().waitForStart();
    const Clip& candidate = scene().child("slot3.object.pic");
    const int first = candidate.currentFrame();
    for (int nudge = 1; nudge <= 4; ++nudge) {
        child().tap(scene().child("spinner"));
        int held = 0;
        for (int frame = 0; frame < 30; ++frame) {
            child().wait();
            held += !scene().getTimerEnabled();
        }
        EXPECT_EQ(held, 9);
        EXPECT_DOUBLE_EQ(candidate.y(), 10.6);
        EXPECT_EQ(candidate.currentFrame() == first, nudge == 4);
    }
}

} // namespace
