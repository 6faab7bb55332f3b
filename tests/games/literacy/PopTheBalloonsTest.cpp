/*
 * Checks how the two letters of a balloon question are chosen, and which clips show them as
 * capitals.
 */
#include "com/games/literacy/LIT_PopTheBalloons.h"
#include "com/phonics/Phonics.h"
#include "support/TurnTest.h"

namespace {

using namespace com::games;
using PopTheBalloonsTest = support::TurnTest;

TEST_F(PopTheBalloonsTest, TheLettersLookAlikeOnlyAboveEasyAndAreNeverQ) {
    begin("PopTheBalloons", EASY);
    for (const int level : {EASY, MEDIUM, HARD}) {
        for (int question = 0; question < 1000; ++question) {
            const auto [cats, dogs] = LIT_PopTheBalloons::drawLetters(level);
            ASSERT_NE(cats, dogs);
            ASSERT_TRUE(cats != "q" && dogs != "q");
            // The count is compared with a bool: at EASY the second letter must be missing from
            // the first one's similar letters, and above EASY it must be listed exactly once.
            ASSERT_EQ(std::ranges::count(com::phonics::Phonics::getSimilarLetters(cats), dogs), level != EASY);
        }
    }
}

TEST_F(PopTheBalloonsTest, OnlyTheBalloonsAtHardShowCapitals) {
    for (const int level : {MEDIUM, HARD}) {
        begin("PopTheBalloons", level);
        // A letter clip past frame 1 counts as a capital.
        const auto isCapital = [&](const std::string& letter) {
            return scene().child(letter + ".letter.letter0").currentFrame() > 1;
        };
        EXPECT_FALSE(isCapital("letter"));
        EXPECT_EQ(isCapital("char0.letter"), level == HARD);
        EXPECT_EQ(isCapital("char1.letter"), level == HARD);
    }
}

} // namespace
