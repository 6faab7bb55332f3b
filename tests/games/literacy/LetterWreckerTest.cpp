/*
 * Tests the game in which the poster with the letter that does not belong to the pictured word
 * must be knocked down. The word list is checked first, against the pictures and against other
 * names a child might use. Games are then begun from numbered seeds, and the word is read from the
 * picture's name to work out which poster is the extra one.
 */
#include "com/games/literacy/LIT_LetterWrecker.h"
#include "players/Reading.h"
#include "support/TurnTest.h"

#include <cstring>
#include <set>
#include <tuple>

namespace {

using namespace com::games;
using namespace platform;
using LetterWreckerTest = support::TurnTest;

TEST_F(LetterWreckerTest, EveryWordHasItsPictureAndNoExtraLetterOfItsOwn) {
    begin("LetterWrecker", EASY);
    Clip& pictures = scene().child("itemClip");
    for (const auto& [word, extras] : LIT_LetterWrecker::itemList) {
        EXPECT_EQ(word.find_first_of(extras), word.npos) << word;
        // The picture clip has a frame labelled with each word; empty bounds would mean that
        // nothing is drawn there.
        pictures.gotoAndStop(word);
        EXPECT_FALSE(pictures.bounds().empty()) << word;
    }
}

// The hen looks like a chicken, the cub a lion, the nut a peanut: an extra c, n or p would seem to be the word's own.
TEST_F(LetterWreckerTest, NoExtraLetterIsInTheNameAChildGivesThePicture) {
    begin("LetterWrecker", EASY);
    const auto item = [](std::string_view word) {
        // The word must be in the list, as the result of the search is used without a check.
        return *std::ranges::find(LIT_LetterWrecker::itemList, word, &LIT_LetterWrecker::Item::word);
    };
    for (const auto& [word, otherName, extras] : {std::tuple{"hen", "chicken", "mp"},
                                                  {"cub", "lion", "mkd"},
                                                  {"nut", "peanut", "m"},
                                                  {"yam", "potato", "ghd"},
                                                  {"ram", "sheep", "nk"}}) {
        std::set<char> drawn;
        // Enough draws for every allowed letter to come up, since the sets must match exactly.
        for (int i = 0; i < 200; ++i) drawn.insert(LIT_LetterWrecker::drawExtra(item(word)));
        EXPECT_EQ(drawn, std::set<char>(extras, extras + std::strlen(extras))) << word << ", or " << otherName;
    }
    // And so in the turns themselves.
    int hens = 0;
    for (int seed = 1; hens < 8 && seed <= 600; ++seed) {
        begin("LetterWrecker", MEDIUM, seed);
        const std::string picture = players::pictureNamesIn(scene().child("itemClip")).at(0);
        if (!picture.ends_with("/hen")) continue;
        ++hens;
        for (int poster = 0; poster <= LIT_LetterWrecker::lastPoster; ++poster)
            EXPECT_NE(players::readingOf(scene().child(numbered("slot", poster))), "c") << "seed " << seed;
    }
    // Without this the loop could run through its 600 seeds, meet no hen and still pass.
    EXPECT_EQ(hens, 8);
}

TEST_F(LetterWreckerTest, ATapUnderTheCoverWinsTwoSecondsAfterTheKnockAtEitherEnd) {
    std::set<int> ends;
    for (int seed = 1; seed <= 6; ++seed) {
        begin("LetterWrecker", MEDIUM, seed);
        const std::string picture = players::pictureNamesIn(scene().child("itemClip")).at(0);
        // The extra letter is on the first or the last poster. For "hen", an "m" on `slot0` is the
        // extra; an "h" there means it is on `slot3`. The search starts at the last slash so that
        // letters of the folder names do not count.
        const int extra =
            picture.find(players::readingOf(scene().child("slot0")), picture.rfind('/')) == picture.npos ? 0 : 3;
        ends.insert(extra);
        const Clip& poster = scene().child(numbered("slot", extra));
        child().tap(poster);
        // The poster leaves its first frame when it is knocked, and the frames below are counted
        // from then.
        child().waitUntil([&] { return poster.currentFrame() > 1; });
        EXPECT_EQ(scene().child("wrecker").currentLabel(), numbered("hit", extra) + "_f");
        // After 22 frames the poster has played to its end but the game is still open; the next
        // frame decides it.
        child().wait(22);
        EXPECT_EQ(app().playingGame, GlimmetInterface::undecided);
        EXPECT_EQ(poster.currentFrame(), poster.totalFrames());
        child().wait(1);
        EXPECT_NE(app().playingGame, GlimmetInterface::undecided);
    }
    EXPECT_EQ(ends.size(), 2U);
}

} // namespace
