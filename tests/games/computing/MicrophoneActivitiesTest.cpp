/*
 * Feeds recorded and made-up noise to the simulated microphone and checks how the meter, the dog
 * and the windmill respond. Recordings are read from WAV files into samples and played in batches,
 * one for each frame of the turn, while the plain noise levels test exact limits. The last test
 * runs both activities with no microphone at all.
 */
#include "platform/base/Folders.h"
#include "support/TurnTest.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string_view>

namespace com::games {
namespace {

/// One of the sounds that `voices/make` recorded: 16-bit mono WAV, as the microphone hears it.
std::vector<float> recording(const std::string& name) {
    // The assets beside the program are a link into the source tree, which holds the recordings too.
    const auto folder = std::filesystem::canonical(platform::findAssetsFolder()).parent_path();
    std::ifstream file(folder / "tests/games/computing/voices" / (name + ".wav"), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    const auto number = [&](std::size_t at, std::size_t size) {
        std::uint32_t value = 0;
        // WAV numbers store their lowest byte first, so the loop runs from the last byte back: 34
        // 12 in hexadecimal reads as 1234. The cast keeps bytes above 127 from turning negative.
        for (std::size_t i = size; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
        return value;
    };
    // The first chunk follows the 12-byte file header, and each has 8 bytes of name and size
    // before its contents. A format chunk of 16 bytes thus leads from 12 to 36. If there is no
    // data chunk, `at` throws at the end of the bytes.
    std::size_t chunk = 12;
    while (std::string_view(&bytes.at(chunk), 4) != "data") chunk += 8 + number(chunk + 4, 4);
    std::vector<float> samples(number(chunk + 4, 4) / 2);
    // Samples are signed, and the division brings them into the range from -1 up to just under 1:
    // 16384 becomes 0.5.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(static_cast<std::int16_t>(number(chunk + 8 + 2 * i, 2))) / 32768;
    return samples;
}

class MicrophoneActivities : public support::TurnTest {
protected:
    int meter() { return scene().child("soundBar").currentFrame(); }

    /// Plays a recording into the microphone a batch a frame, and returns the meter's highest frame meanwhile.
    int say(const std::string& name) {
        const std::vector<float> sound = recording(name);
        platform::Microphone& microphone = *child().device().microphone();
        const auto batch =
            static_cast<std::size_t>(microphone.settings.rate * platform::Microphone::batchLength / 1000);
        int highest = 0;
        // Only whole batches are heard, so a shorter rest at the end is dropped. Playing also
        // stops once the turn is over, as a shout may end it early.
        for (std::size_t at = 0; at + batch <= sound.size() && !turn().over(); at += batch) {
            microphone.hear(std::span(sound).subspan(at, batch));
            highest = std::max(highest, meter());
            turn().step();
        }
        return highest;
    }
};

// Talking moves the meter but tops it only in its loudest syllables at the easiest level's gain; a shout tops it at
// every level.
TEST_F(MicrophoneActivities, AQuietRoomAndTalkingLeaveTheDogAsleepAndAShoutWakesHim) {
    for (const int level : {EASY, MEDIUM, HARD}) {
        SCOPED_TRACE(level);
        begin("WakeDog", level);
        child().waitForStart();
        EXPECT_LE(say("room"), 2);
        if (level != EASY) {
            EXPECT_GT(say("speech"), 40);
            EXPECT_EQ(app().playRes, GlimmetInterface::undecided);
        }
        say("shout");
        EXPECT_EQ(app().playRes, GlimmetInterface::right);
        runOut();
        EXPECT_EQ(turn().outcome(), players::Outcome::Right);
    }
}

TEST_F(MicrophoneActivities, AQuietRoomLiesUnderTheWindmillsSilenceLevelAndTalkingTurnsIt) {
    begin("Windmill", EASY);
    child().waitForStart();
    EXPECT_EQ(say("room"), 1);
    EXPECT_EQ(scene().child("windmill").rotation(), 0);
    say("speech");
    EXPECT_EQ(turn().outcome(), players::Outcome::Right);
}

TEST_F(MicrophoneActivities, OnlyTheLoudestShoutWakesTheDogAndThenTheMeterRests) {
    begin("WakeDog", HARD);
    EXPECT_EQ(child().device().microphone()->settings.gain, 70);
    child().device().noise(99);
    EXPECT_EQ(meter(), 100);
    EXPECT_FALSE(app().endTimer);
    // A level of 99 puts the meter on frame 100 without a win, and 100 puts it on 101 and wins.
    // The noise of 10 that follows must not move it.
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
    // A noise of 1 wins here although 60 did not earlier, so the wind builds up from one noise to
    // the next.
    child().device().noise(1);
    EXPECT_EQ(app().playingGame, GlimmetInterface::right);
}

TEST_F(MicrophoneActivities, WithoutAMicrophoneTheMeterStaysEmpty) {
    for (const char* name : {"WakeDog", "Windmill"}) {
        players::Simulation world;
        // The microphone is taken away before the activity is created, so it has none from the
        // start.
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
