/*
 * Tests the captions and the game that matches one of them to three pictures. Captions and
 * pictures share one numbering, so the frame of a picture or caption clip says which it is. The
 * first tests go through all the captions for spelling, speech, letter groups and pictures; the
 * others draw many questions and then time the instruction of a played turn.
 */
#include "players/literacy/MatchTheCaption.h"

#include "art/literacy/Captions.h"
#include "com/games/literacy/LIT_MatchTheCaption.h"
#include "com/phonics/SentenceBuilder.h"
#include "phonics/Classroom.h"
#include "players/Reading.h"
#include "support/TurnTest.h"

#include <set>
#include <sstream>

namespace {

using namespace com::games;
using namespace platform;
using CaptionsTest = support::Classroom;
using MatchTheCaptionTest = support::TurnTest;

constexpr auto instruction = "I19_GlimmetInstruction18";

TEST_F(CaptionsTest, EachIsSpeltOutAndSpokenAsWritten) {
    // An invisible stand for the letters: a clip with nothing but the `letterPos_mc` that is
    // passed to the builder with its parent.
    Clip& line = world.stage().addChild(Art(Symbol().child("letterPos_mc", art::hitArea(2, 2))).createClip());
    com::phonics::PhonicsAudio audio(app);
    for (int number = 1; number <= art::captions::count; ++number) {
        const std::string_view words = art::captions::words(number);
        com::phonics::SentenceBuilder::build(words, line, app);
        EXPECT_EQ(players::readingOf(line), com::phonics::lowerCase(words));
        audio.loadCaption(words, true);
        world.step();
        // Each caption must add exactly one sound, so the number heard equals the caption's
        // number. Stopping here also keeps `back` from being called on an empty list.
        ASSERT_EQ(std::ssize(world.heard()), number) << words;
        EXPECT_EQ(world.heard().back().words(), words);
    }
}

TEST_F(CaptionsTest, TheSimpleOnesAreSpeltInSingleLettersAndTheOthersUseLetterGroups) {
    // A group counts wherever it stands in a word, so "ship" is caught by "sh" and "duck" by "ck".
    constexpr std::string_view groups[] = {"ai",  "ar", "ch", "ck", "ea", "ee", "er", "ff", "ie",
                                           "igh", "ll", "ng", "oa", "oi", "oo", "or", "ou", "ow",
                                           "qu",  "sh", "ss", "th", "ue", "ur", "zz"};
    const auto hasGroup = [&](const std::string& word) {
        // "the" is read as a whole from the start.
        return word != "the" &&
               std::ranges::any_of(groups, [&](std::string_view group) { return word.find(group) != word.npos; });
    };
    std::set<std::string> seen;
    for (int number = 1; number <= art::captions::count; ++number) {
        std::string caption = com::phonics::lowerCase(art::captions::words(number));
        // The insertion fails for a caption that has been seen before, even if it differed in
        // capitals.
        EXPECT_TRUE(seen.insert(caption).second) << caption;
        // The full stop would stay on the last word, and "the." would no longer be excused as
        // "the".
        std::erase(caption, '.');
        std::istringstream words(caption);
        int grouped = 0;
        for (std::string word; words >> word;) grouped += hasGroup(word);
        if (number < LIT_MatchTheCaption::rangeOf(HARD).first)
            EXPECT_EQ(grouped, 0) << caption;
        else
            EXPECT_GT(grouped, 0) << caption;
    }
}

TEST_F(CaptionsTest, EachPictureFitsItsOwnCaptionAndNoOtherOfItsRange) {
    for (const auto [first, last] : {LIT_MatchTheCaption::rangeOf(EASY), LIT_MatchTheCaption::rangeOf(HARD)}) {
        for (int shown = first; shown <= last; ++shown) {
            Clip& picture = world.stage().addChild(Art(art::captions::scene(shown)).createClip());
            picture.setPosition({400, 300});
            // Compared within the range alone, since a picture may well fit a caption from the
            // other one.
            for (int read = first; read <= last; ++read) {
                const std::string words = com::phonics::lowerCase(art::captions::words(read));
                EXPECT_EQ(players::illustrates(picture, words), read == shown) << shown << ": " << words;
            }
        }
    }
}

TEST_F(CaptionsTest, ALevelShowsThreeDifferentPicturesFromTheWholeOfItsRange) {
    // Both ranges include 52, so that caption can be asked on either level.
    for (const auto& [level, first, last] : {std::tuple{MEDIUM, 1, 52}, {HARD, 52, 88}}) {
        const auto activity = create<Activity>("MatchTheCaption");
        std::set<int> asked;
        for (int question = 0; question < 600; ++question) {
            // The same activity is started afresh for every question.
            activity->triggerGame("INIT", level);
            std::set<int> shown;
            for (const Clip* picture : activity->series("item")) shown.insert(picture->child("item").currentFrame());
            const int caption = activity->child("caption_mc.caption_mc").currentFrame();
            ASSERT_EQ(shown.size(), 3U);
            // The caption's frame must be among those of the three pictures, or there would be no
            // right answer.
            ASSERT_TRUE(shown.contains(caption));
            asked.insert(caption);
        }
        // Reaching both ends shows that neither is left out of the draw, which takes many
        // questions.
        EXPECT_EQ(*asked.begin(), first);
        EXPECT_EQ(*asked.rbegin(), last);
    }
}

TEST_F(MatchTheCaptionTest, TheInstructionComesAfterASecondAndOnlyARepeatSpeaksTheCaption) {
    begin("MatchTheCaption", EASY);
    const std::string caption = scene().child<TextField>("caption_mc.caption_mc.tempText").text();
    const auto timesSpoken = [&] { return std::ranges::count(child().heard(), caption, &Sound::words); };
    // At 12 frames a second the instruction is due on the twelfth frame, so it must not be heard
    // after eleven.
    child().wait(11);
    EXPECT_FALSE(child().hasHeard(instruction));
    child().wait(1);
    EXPECT_TRUE(child().hasHeard(instruction));
    EXPECT_EQ(timesSpoken(), 0);
    // Two repeats with no wait between them must both speak.
    turn().repeat();
    turn().repeat();
    EXPECT_EQ(timesSpoken(), 2);
}

} // namespace
