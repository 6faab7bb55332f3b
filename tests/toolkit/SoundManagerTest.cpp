/*
 * Checks which sounds a SoundManager plays, for how long, and whose callbacks it runs. Simulated
 * time passes in world.step(), noteEnd collects the reported names in ended, and
 * mixer().nextEventAt() is empty once nothing sounds.
 */
#include "com/sound/SoundManager.h"

#include "support/World.h"

namespace {

using namespace com;
using testing::ElementsAre;
using testing::IsEmpty;

class SoundManagerTest : public support::World {
protected:
    sound::SoundManager manager;
    std::vector<std::string> ended;
    sound::SoundCallback noteEnd = [this](std::string_view name) { ended.emplace_back(name); };
};

TEST_F(SoundManagerTest, AnEndedSoundLeavesTheListBeforeItsCallbackRuns) {
    manager.playSound("Ding", false, 1, [this](std::string_view name) {
        EXPECT_FALSE(manager.soundIsPlaying(name));
        // The second play reports through noteEnd, so the one entry in ended shows that it too ran
        // to its end.
        manager.playSound(name, false, 1, noteEnd);
    });
    EXPECT_TRUE(manager.soundIsPlaying("Ding"));
    world.step(120);
    EXPECT_THAT(ended, ElementsAre("Ding"));
}

TEST_F(SoundManagerTest, StopsEveryPlayOfANameAndTellsNobody) {
    for (const char* name : {"Ding", "Bark", "Ding"}) manager.playSound(name, false, 1, noteEnd);
    manager.playSound("Quack", true, 1, noteEnd);
    manager.stopSound("Ding");
    world.step(120);
    EXPECT_TRUE(manager.soundIsPlaying("Quack"));
    manager.stopLoopedSounds();
    EXPECT_FALSE(manager.soundIsPlaying("Quack"));
    // Bark ran out by itself; both Dings and the looping Quack were stopped, which reports
    // nothing.
    EXPECT_THAT(ended, ElementsAre("Bark"));
    EXPECT_FALSE(mixer().nextEventAt());
}

TEST_F(SoundManagerTest, RepeatsByCountOrElseToFillALength) {
    const double length = mixer().sound("Ding").length();
    // A count of 2 overrides the length of 4.5 plays. Without a count, given as -1, the length is
    // rounded up to whole plays: 2.2 makes 3, and 0 still makes 1.
    for (const auto& [reps, lengths, plays] : {std::tuple{-1, 0.0, 1}, {2, 4.5, 2}, {-1, 2.2, 3}}) {
        manager.playSound("Ding", false, 1, {}, reps, lengths * length / 1000);
        EXPECT_NEAR(mixer().nextEventAt().value() - runtime().now(), plays * length, 1);
        manager.stopSound();
    }
}

TEST_F(SoundManagerTest, AMultiSoundDrawsAgainWhileLoopingAndGoesByItsLabel) {
    manager.playMultiSound("farm", true, {"Bark", "Quack"}, 1, noteEnd);
    world.step(240);
    // Stopping goes by the label, whichever of the two sounds is playing, and reports no end.
    manager.stopSound("farm");
    EXPECT_TRUE(world.hasHeard("Bark") && world.hasHeard("Quack"));
    manager.playMultiSound("once", false, {"Bark", "Quack"}, 1, noteEnd);
    world.step(60);
    EXPECT_THAT(ended, ElementsAre("once"));
}

TEST_F(SoundManagerTest, AMissingSoundEndsInSilenceAndAKilledManagerRefusesAll) {
    for (int time = 0; time < 2; ++time) manager.playSound("NoSuchSound", false, 1, noteEnd);
    EXPECT_TRUE(manager.soundIsPlaying("NoSuchSound"));
    world.step(24);
    EXPECT_THAT(ended, ElementsAre("NoSuchSound", "NoSuchSound"));
    EXPECT_FALSE(world.hasHeard("NoSuchSound"));
    // Two plays of the missing sound record one error. It is expected here, so it is cleared
    // before TearDown() would fail the test on it.
    ASSERT_THAT(world.errors(), ElementsAre(testing::HasSubstr("NoSuchSound.mp3")));
    world.errors().clear();
    ended.clear();

    manager.playSound("Ding", false, 1, noteEnd);
    // The Ding cut off here does not report its end, and a second kill() changes nothing.
    manager.kill();
    manager.kill();
    EXPECT_FALSE(mixer().nextEventAt());
    EXPECT_THROW(manager.playSound("Ding"), Error);
    EXPECT_THROW(manager.stopSound(), Error);
    world.step(60);
    EXPECT_THAT(ended, IsEmpty());
}

} // namespace
