/*
 * Checks how the three groups in a question differ, and then follows the men as they walk in: when
 * the countdown and the instruction start, which taps are judged, and how the pairs stand at HARD.
 * Only the first test draws questions without a turn.
 */
#include "com/games/computing/ICT_MatchingMen.h"
#include "support/TurnTest.h"

namespace com::games {
namespace {

class MatchingMen : public support::TurnTest {};

TEST_F(MatchingMen, NeighboursDifferByTypeOrInEveryPartOrAsPairs) {
    const players::Simulation chance;
    for (int i = 0; i < 900; ++i) {
        const int level = i % 3;
        const auto row = ICT_MatchingMen::drawQuestion(level).row;
        // Nine draws in a row cover each level with each pair of places, the third place being
        // compared with the first. The 900 draws try every combination 100 times.
        const auto &one = row[i / 3 % 3], &other = row[(i / 3 + 1) % 3];
        ASSERT_EQ(one.size(), level == HARD ? 2u : 1u);
        ASSERT_NE(one, other);
        ASSERT_TRUE(level != MEDIUM || one[0].type == other[0].type);
        // At MEDIUM all three parts must differ; at the other levels all three must be the same.
        for (int part = 0; part < 3; ++part) ASSERT_EQ(one[0].parts[part] != other[0].parts[part], level == MEDIUM);
    }
}

TEST_F(MatchingMen, TheCountdownWaitsForTheMenAndTheInstructionFiveFramesMore) {
    begin("MatchingMen", HARD);
    child().waitUntil([&] { return scene().child("man_0").x() == 105; });
    EXPECT_FALSE(scene().getTimerEnabled());
    child().wait();
    EXPECT_TRUE(scene().getTimerEnabled());
    child().wait(4);
    EXPECT_FALSE(child().hasHeard("I5_Instruct2"));
    child().wait();
    EXPECT_TRUE(child().hasHeard("I5_Instruct2"));
    EXPECT_EQ(scene().child("man_0").x(), 115);
}

TEST_F(MatchingMen, ATapDuringTheWalkIsJudgedUnlessTheManIsStillHidden) {
    begin("MatchingMen", EASY);
    child().waitForStart();
    const Point chest{0, -50};
    turn().world().tap(scene().child("man_0").localToStage(chest));
    EXPECT_EQ(app().playRes, 0);
    turn().world().tap(scene().child("man_2").localToStage(chest));
    // Either verdict will do here, since the man tapped may be right or wrong; only 0 means that
    // no tap was judged.
    EXPECT_NE(app().playRes, 0);
}

/// The hardest level asks for two men who stand together, so they must be seen to: the two of a pair so close that
/// they touch, and clear floor of at least half a man between one pair and the next.
TEST_F(MatchingMen, AtTheHardestLevelTheMenStandInPlainPairs) {
    begin("MatchingMen", HARD);
    child().listenTo("I5_Instruct2");
    std::vector<Rect> men;
    for (const Clip* man : scene().series("man_")) {
        Rect drawn;
        for (const Picture* picture : players::picturesIn(*man)) drawn = drawn.united(picture->stageBounds());
        men.push_back(drawn);
    }
    ASSERT_EQ(men.size(), 6u);
    for (int pair = 0; pair < 3; ++pair) {
        const Rect &left = men[2 * pair], &right = men[2 * pair + 1];
        EXPECT_GE(left.right(), right.x) << pair;
        if (pair < 2) {
            // The gap runs from the right-hand man of one pair to the left-hand man of the next,
            // as from men[1] to men[2]. The last pair has no next one.
            EXPECT_GE(men[2 * pair + 2].x - right.right(), right.width / 2) << pair;
        }
    }
}

} // namespace
} // namespace com::games
