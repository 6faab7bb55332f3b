/*
 * Checks the cannon game's random questions in bulk, then follows one shot frame by frame from the
 * tap to the reported result. The shot test looks up the slot that matches the first person's
 * card, so it holds for whichever question is dealt.
 */
#include "com/games/computing/ICT_ShapeCannon.h"
#include "support/TurnTest.h"

#include <set>

namespace com::games {
namespace {

class ShapeCannon : public support::TurnTest {};

TEST_F(ShapeCannon, FourDifferentShapesComeFromOneGroup) {
    // Every choice of four: 1 group of four; 2 groups of four; 15 of six and 70 of eight.
    constexpr std::array<std::size_t, 3> choices{1, 2, 85};
    const players::Simulation chance;
    for (int level : {EASY, MEDIUM, HARD}) {
        std::set<std::set<int>> signs;
        for (int i = 0; i < 3000; ++i) {
            const auto question = ICT_ShapeCannon::drawQuestion(level);
            const std::set<int> sign(question.shapes.begin(), question.shapes.end());
            ASSERT_EQ(sign.size(), 4U);
            // Sets ignore order, so the same four shapes in other places count once. Over 3000
            // draws each possible choice is expected to turn up.
            signs.insert(sign);
        }
        EXPECT_EQ(signs.size(), choices[level]);
    }
}

TEST_F(ShapeCannon, TheShotWaitsForTheStartAndThenKeepsItsTimes) {
    begin("ShapeCannon", HARD);
    const int card = scene().child("person1.card").currentFrame();
    const Clip& slot = child().choose(scene().child("sign").series("shape", 1),
                                      [&](const Clip& each) { return each.currentFrame() == card; });
    // A tap before the start must leave no trace, so the same slot is tapped again once play has
    // begun.
    turn().world().tap(slot.localToStage());
    EXPECT_EQ(app().playRes, 0);

    child().waitForStart();
    turn().world().tap(slot.localToStage());
    for (int frame = 1; frame < 20; ++frame) {
        turn().step();
        EXPECT_EQ(scene().child("cannon").playing(), frame >= 8) << frame;
        EXPECT_EQ(scene().child("person2").currentFrame() > 1, frame > 14) << frame;
    }
    const Clip& shot = scene().child("cannon.cannon_shape");
    EXPECT_EQ(shot.currentFrame(), card);
    EXPECT_TRUE(slot.boxContains(shot.localToStage()));
    EXPECT_EQ(app().playingGame, 0);
    // The shot has reached the slot by frame 19, but the slot fills and the result is reported on
    // frame 20.
    turn().step();
    EXPECT_EQ(slot.currentFrame(), card + 21);
    EXPECT_NE(app().playingGame, 0);
}

} // namespace
} // namespace com::games
