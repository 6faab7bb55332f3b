/*
 * Examines the shapes by the frames of one clip, whose labels divide them into ranges, and then
 * plays rounds to check timing and the result. The fixture gives access to the clip on the seesaw
 * and measures its symmetry by sampling points. The last test disturbs the clips between steps to
 * show that the drawn frame is put back.
 */
#include "com/games/numeracy/NUM_TidyUpShapes.h"
#include "support/TurnTest.h"

#include <set>

namespace com::games {
namespace {

class TidyUpShapes : public support::TurnTest {
protected:
    Clip& shape() { return scene().child("seesaw.object.creature"); }

    /// The share of the shape's silhouette that has no mirror image across its middle.
    double lopsidedness() {
        // The grid has 16 columns by 31 rows on each half. A shape that covers no point gives 0 /
        // 0, and both comparisons that use the result then fail.
        double covered = 0, unmatched = 0;
        for (double x = 2; x < 66; x += 4)
            for (double y = -62; y < 62; y += 4) {
                // The shape is tested with stage points, so each local point and its mirror image
                // are converted first.
                const bool left = shape().shapeContains(shape().localToStage({-x, y}));
                const bool right = shape().shapeContains(shape().localToStage({x, y}));
                covered += left || right;
                unmatched += left != right;
            }
        return unmatched / covered;
    }
};

TEST_F(TidyUpShapes, EachLevelDrawsEveryShapeOfItsTwoRangesAndNoOther) {
    for (int level : {EASY, MEDIUM, HARD}) {
        std::set<int> drawn;
        for (int seed = 1; seed <= 100; ++seed) {
            begin("TidyUpShapes", level, seed);
            drawn.insert(shape().currentFrame());
        }
        const auto opening = [&](int range) {
            // Neighbouring levels share a label: EASY uses entries 0 to 2, MEDIUM 2 to 4 and HARD
            // 4 to 6. The third entry marks where the level's second range ends, hence the - 1
            // below.
            return shape().frameOf(NUM_TidyUpShapes::rangeLabels[2 * level + range]);
        };
        EXPECT_EQ(*drawn.begin(), opening(0));
        EXPECT_EQ(*drawn.rbegin(), opening(2) - 1);
        EXPECT_GE(std::min(opening(1) - opening(0), opening(2) - opening(1)), 6);
    }
}

TEST_F(TidyUpShapes, SymmetricalShapesMirrorAndTheOthersPlainlyDoNot) {
    begin("TidyUpShapes", HARD);
    for (shape().gotoAndStop("symetrical"); shape().currentLabel() == "symetrical"; shape().nextFrame())
        EXPECT_LT(lopsidedness(), 0.02) << "frame " << shape().currentFrame();
    // This loop carries on from the frame where the first one stopped, so the unsymmetrical range
    // has to follow directly.
    for (; shape().currentLabel() == "unsymetrical"; shape().nextFrame())
        EXPECT_GT(lopsidedness(), 0.25) << "frame " << shape().currentFrame();
}

TEST_F(TidyUpShapes, TapsCountFromTheStartAndTheFurtherBoxTakesAShiftLonger) {
    std::set<int> rewardLengths;
    for (int seed = 1; seed <= 8; ++seed) {
        begin("TidyUpShapes", MEDIUM, seed);
        // This tap goes through the world and not the child, so that it lands before the start.
        turn().world().tap(scene().child("box1").stageBounds().centre());
        EXPECT_FALSE(app().endTimer);
        players::Player::of("TidyUpShapes").play(child());
        EXPECT_TRUE(child().hasHeard("I14_Instruction1Sound"));
        int frames = 0;
        // The cap of 100 turns a round that never finishes into a wrong length and not an endless
        // loop.
        for (; app().playingGame == GlimmetInterface::undecided && frames < 100; ++frames) turn().step();
        rewardLengths.insert(frames);
    }
    EXPECT_THAT(rewardLengths, testing::ElementsAre(30, 40));
}

TEST_F(TidyUpShapes, TheQuestionsShapeComesBackAfterEveryJumpOfTheTimelines) {
    begin("TidyUpShapes", HARD, 3);
    child().waitForStart();
    const int drawn = shape().currentFrame();
    // On frame 1 the reset below would change nothing and the test would prove nothing.
    ASSERT_GT(drawn, 1);
    players::Player::of("TidyUpShapes").play(child());
    const auto shapes = {"seesaw.object.creature", "box1.creature.creature", "box2.creature.creature"};
    for (int frame = 0; frame < 40 && app().playingGame == GlimmetInterface::undecided; ++frame) {
        // As if each timeline had brought in a fresh shape clip of its own.
        for (const char* name : shapes)
            if (Clip* each = scene().find(name)) each->gotoAndStop(1);
        turn().step();
        for (const char* name : shapes)
            if (Clip* each = scene().find(name)) {
                EXPECT_EQ(each->currentFrame(), drawn) << name << " frame " << frame;
            }
    }
    EXPECT_EQ(app().playingGame, GlimmetInterface::right);
}

} // namespace
} // namespace com::games
