/*
 * Checks how the seasons wheel turns under the pointer and settles on a notch, and when the two
 * spoken instructions are heard. Instructions are judged by counting sounds by name, so a repeat
 * shows as a second hearing and a suppressed one as none.
 */
#include "com/games/computing/ICT_Seasons.h"
#include "support/TurnTest.h"

namespace com::games {
namespace {

class Seasons : public support::TurnTest {
protected:
    auto timesHeard(std::string_view sound) {
        return std::ranges::count_if(child().heard(), [&](const auto& each) { return each.name() == sound; });
    }
};

TEST_F(Seasons, TheWheelSettlesOnTheNearestNotch) {
    const struct {
        // Notches lie 120 frames apart on EASY and 60 on the other levels, starting at frame 1.
        // The halfway frame goes up: 59 settles on 1, but 60 on 121.
        int level, frame, settled;
    } cases[] = {{EASY, 59, 1},   {EASY, 60, 121},  {EASY, 179, 121}, {EASY, 180, 241},
                 {MEDIUM, 29, 1}, {MEDIUM, 30, 61}, {HARD, 209, 181}, {HARD, 210, 241}};
    for (const auto& [level, frame, settled] : cases) EXPECT_EQ(ICT_Seasons::settledFrame(frame, level), settled);
}

TEST_F(Seasons, TheWheelFollowsThePointerRightRoundAndHoldsOnTheCentre) {
    begin("Seasons", MEDIUM);
    child().waitForStart();
    const Clip& world = scene().child("everything.world");
    const Point centre = world.localToStage();
    const auto round = [&](double degrees) {
        return centre + Pose().turned(degrees + 0.7).matrix().map(Point{150, 0});
    };
    const int start = world.currentFrame();
    child().press(round(0));
    for (int degrees = 30; degrees <= 390; degrees += 30) {
        child().moveTo(round(degrees));
        // A full turn is 240 frames, so 30 degrees moves 20. At 390 degrees the wheel has moved
        // 260 frames and wrapped, which leaves it 20 past the start; the 0.7 degrees in every
        // point cancels out.
        EXPECT_EQ(world.currentFrame(), (start - 1 + degrees * 2 / 3) % 240 + 1) << degrees;
    }
    child().moveTo(centre);
    EXPECT_EQ(world.currentFrame(), start + 20);
}

TEST_F(Seasons, ARepeatCountsOnlyFromTheStartAndPutsOffTheSecondInstruction) {
    begin("Seasons", HARD);
    turn().repeat();
    EXPECT_EQ(timesHeard("I10_Instruct1"), 0);
    child().waitForStart();
    turn().repeat();
    EXPECT_EQ(timesHeard("I10_Instruct1"), 2);
    // The second instruction is due 42 frames after the repeat, so it must still be unheard after
    // 41.
    child().wait(41);
    EXPECT_EQ(timesHeard("I10_Instruct2"), 0);
    child().wait();
    EXPECT_EQ(timesHeard("I10_Instruct2"), 1);
}

TEST_F(Seasons, TheSecondInstructionDoesNotTalkOverTheReward) {
    begin("Seasons", EASY);
    // Five frames before the second instruction is due, which is within the reward.
    child().waitForStart();
    child().wait(25);
    scene().child("everything.world").gotoAndStop(1);
    child().tap(scene().child("everything.doneButton"));
    // Silence proves nothing unless the reward is really running, so the test stops here if the
    // answer was not accepted.
    ASSERT_EQ(app().playRes, GlimmetInterface::right);
    child().wait(ICT_Seasons::rewardFrames - 1);
    EXPECT_EQ(timesHeard("I10_Instruct2"), 0);
}

} // namespace
} // namespace com::games
