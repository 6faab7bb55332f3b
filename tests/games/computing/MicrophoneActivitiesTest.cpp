#include "support/TurnTest.h"

namespace com::games {
namespace {

class MicrophoneActivities : public support::TurnTest {
protected:
    int meter() { return scene().child("soundBar").currentFrame(); }
};

TEST_F(MicrophoneActivities, OnlyTheLoudestShoutWakesTheDogAndThenTheMeterRests) {
    begin("WakeDog", HARD);
    EXPECT_EQ(child().device().microphone()->settings.gain, 70);
    child().device().noise(99);
    EXPECT_EQ(meter(), 100);
    EXPECT_FALSE(app().endTimer);
    child().device().noise(100);
    child().device().noise(10);
    EXPECT_EQ(meter(), 101);
    EXPECT_EQ(app().playRes, GlimmetInterface::right);
    EXPECT_TRUE(child().device().microphone()->sampleData.empty());
}

TEST_F(MicrophoneActivities, TheWindDiesAwayAndWinsOnReachingTheTarget) {
    begin("Windmill", MEDIUM);
    child().device().noise(60);
    child().wait(2);
    EXPECT_EQ(meter(), 50);
    EXPECT_EQ(scene().child("windmill").rotation(), 10.5);
    child().device().noise(49);
    EXPECT_EQ(app().playingGame, GlimmetInterface::undecided);
    child().device().noise(1);
    EXPECT_EQ(app().playingGame, GlimmetInterface::right);
}

TEST_F(MicrophoneActivities, WithoutAMicrophoneTheMeterStaysEmpty) {
    for (const char* name : {"WakeDog", "Windmill"}) {
        players::Simulation world;
        world.device().hardware.microphone = false;
        Activity& activity = stage().addChild(create<Activity>(name));
        activity.triggerGame("INIT", EASY);
        world.step(5);
        EXPECT_EQ(activity.child("soundBar").currentFrame(), 1);
        activity.kill();
        EXPECT_THAT(world.errors(), testing::IsEmpty());
    }
}

} // namespace
} // namespace com::games
