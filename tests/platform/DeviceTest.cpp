/*
 * Feeds a microphone made-up batches or plain levels and reads back its activity level, then
 * checks which links a simulated device opens and how often it reports closing.
 */
#include "platform/device/SimulatedDevice.h"

#include <gmock/gmock.h>

#include <cmath>

namespace platform {
namespace {

/// A batch of a voice-like buzz of this power in decibels below full scale, from a microphone that sits off zero.
std::vector<float> voiceAt(double decibels) {
    std::vector<float> samples(919);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double phase = 0.15 * static_cast<double>(i);
        // The mean square of the three sines is (1 + 0.64 + 0.36) / 2 = 1, so the scale below
        // alone sets the power: -20 decibels gives a factor of 0.1.
        const double buzz = std::sin(phase) + 0.8 * std::sin(2 * phase) + 0.6 * std::sin(3 * phase);
        samples[i] = static_cast<float>(0.1 + std::pow(10, decibels / 20) * buzz);
    }
    return samples;
}

TEST(Microphone, OnlyAShoutReachesTheTopAndLessGainMakesItHarder) {
    const auto level = [](double decibels, int gain) {
        // A new microphone each time, as an earlier sound can affect the level.
        Microphone microphone;
        microphone.settings.gain = gain;
        microphone.hear(voiceAt(decibels));
        return microphone.activityLevel();
    };
    constexpr double quietRoom = -60, speech = -26, raisedVoice = -19, shout = -12;
    // The constant offset of 0.1 is far stronger than this buzz, so it must not count as sound.
    EXPECT_LE(level(quietRoom, 80), 1);
    EXPECT_NEAR(level(speech, 80), 55, 10);
    EXPECT_NEAR(level(speech, 70), 30, 10);
    EXPECT_EQ(level(raisedVoice, 80), 100);
    EXPECT_LT(level(raisedVoice, 70), 100);
    EXPECT_EQ(level(shout, 70), 100);
    EXPECT_EQ(level(shout, 0), 0);
}

TEST(Microphone, AMurmurCountsOnlyShortlyAfterALouderSound) {
    Microphone microphone;
    microphone.settings = {.silenceLevel = 20, .silenceTimeout = 1000};
    Listener listener;
    std::vector<int> levels;
    microphone.sampleData.add(&listener, [&] { levels.push_back(microphone.activityLevel()); });
    for (const int level : {10, 20, 10, 10, 10}) microphone.hearLevel(level, 400);
    // The first 10 is under the silence level with nothing louder before it, so it reads 0. After
    // the 20, murmurs end at 400, 800 and 1200 ms, and the last is past the timeout of 1000.
    EXPECT_THAT(levels, testing::ElementsAre(0, 20, 10, 10, 0));
}

TEST(Device, OpensWebAddressesOnly) {
    SimulatedDevice device;
    // An address must begin with http or https and hold no space or line break; a web address
    // further inside does not help.
    for (const char* address : {"", "file:///etc/passwd", "--help", "javascript:go('https://a')", "https://a b",
                                "https://a\nb", "https://example.org/a?b=c", "http://example.org"})
        device.openLink(address);
    EXPECT_THAT(device.linksOpened, testing::ElementsAre("https://example.org/a?b=c", "http://example.org"));
}

TEST(Device, ClosesOnceHoweverOftenItIsAsked) {
    SimulatedDevice device;
    Listener listener;
    int closings = 0;
    device.closing.add(&listener, [&] {
        ++closings;
        // Asking again from within the handler must not raise the signal anew, or it would
        // recurse.
        device.exit();
    });
    device.exit();
    EXPECT_EQ(closings, 1);
}

} // namespace
} // namespace platform
