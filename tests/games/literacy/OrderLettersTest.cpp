/*
 * Draws letter-ordering questions directly, then plays one by dragging creatures to answer spots.
 * A creature is found by the letter it shows and dropped at a spot plus an offset, which lets a
 * test aim just inside or just outside the reach.
 */
#include "com/games/literacy/LIT_OrderLetters.h"
#include "com/games/literacy/RudeWords.h"
#include "players/Reading.h"
#include "support/TurnTest.h"

#include <set>

namespace {

using namespace com::games;
using namespace platform;

class OrderLettersTest : public support::TurnTest {
protected:
    void carry(const std::string& letter, int spot, Point off = {}) {
        const auto holdsIt = [&](const Clip& creature) { return players::readingOf(creature) == letter; };
        child().drag(child().choose(scene().series("creature"), holdsIt),
                     scene().child(numbered("answer", spot)).position() + off);
    }
};

TEST_F(OrderLettersTest, TheRowIsNeverInOrderAndTheHardOneStartsFromAToW) {
    begin("OrderLetters", EASY);
    std::set<std::string> easy, hard;
    for (int i = 0; i < 600; ++i) {
        easy.insert(LIT_OrderLetters::drawQuestion(EASY).word);
        hard.insert(LIT_OrderLetters::drawQuestion(HARD).orig);
    }
    // Only five of the six orders of a, b and c may turn up; the sorted one would already be the
    // answer.
    EXPECT_THAT(easy, testing::ElementsAre("acb", "bac", "bca", "cab", "cba"));
    EXPECT_EQ(*hard.begin(), "abcd");
    EXPECT_EQ(*hard.rbegin(), "wxyz");
    EXPECT_TRUE(hidesRudeWord("abumc"));
}

TEST_F(OrderLettersTest, ASpotReachesUnder50AcrossAnd100DownAndAFullOneIsWrong) {
    begin("OrderLetters", EASY);
    child().waitForStart();
    for (const Point miss : {Point{50.5, 0}, Point{0, 100.5}}) {
        carry("a", 0, miss);
        child().wait(10);
        EXPECT_FALSE(scene().child("answer0").visible());
    }
    // The same letter is carried again after two misses, so a miss must leave it free to be
    // dragged and cost nothing.
    carry("a", 0, {49, 99});
    EXPECT_EQ(players::readingOf(scene().child("answer0")), "a");
    EXPECT_EQ(app().playRes, 0);
    carry("b", 0);
    EXPECT_EQ(app().playingGame, app().wrong);
}

} // namespace
