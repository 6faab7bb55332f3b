/*
 * Tests the mixer with MP3 files that the lame program makes on the spot. listen() pulls mixed
 * samples and Heard measures their pitch, height and steepest step; as each recorded pitch lasts
 * half a second, the pitch heard tells which part of a sound is playing. Time runs on two tracks:
 * pulling moves the mix on, while advanceTo() moves the clock that completions and loads go by, so
 * a test can move either alone. Those callbacks write into notes, whose text shows what arrived
 * and in what order.
 */
#include "platform/audio/Mixer.h"
#include "platform/audio/Mp3File.h"
#include "platform/base/Trace.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cmath>
#include <numbers>
#include <random>
#include <thread>

namespace platform {
namespace {

using testing::HasSubstr;

/// What came out of one side of the speaker.
struct Heard {
    // Must hold at least one sample before peak() or pitch() is asked for: one takes the extremes
    // of the range, the other divides by its size.
    std::vector<float> samples;

    double peak() const { return std::max(std::ranges::max(samples), -std::ranges::min(samples)); }

    // Counts the rises through zero, one a cycle, and divides by the time they took: 80 rises in
    // 200 ms make 400 Hz. A rise missed at either end of 200 ms shifts the answer by 5 Hz, hence
    // the tolerances of 10. Exact silence gives 0.
    double pitch() const {
        int rises = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
        return rises * static_cast<double>(Mixer::sampleRate) / static_cast<double>(samples.size());
    }

    // A click shows here as a jump between neighbouring samples greater than the sine itself
    // makes.
    double steepestStep() const {
        float step = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 1]));
        return step;
    }
};

class MixerTest : public testing::Test {
protected:
    // The members are built before this body runs, so the mixer exists before Tones does and has
    // to find files that appear in its folder later.
    MixerTest() { record("library/Tones.mp3", {400, 1000}); }

    /// Half a second of each pitch at half of full scale, in mono and at another rate than the mixer's.
    void record(const std::string& file, std::initializer_list<int> pitches) {
        constexpr int rate = 32000;
        std::vector<std::int16_t> wave;
        // A pitch starts at phase 0 and fills half a second with whole cycles (200 of them at 400
        // Hz), so neither the change of pitch nor a repeat has a jump in the recording itself.
        for (const int pitch : pitches)
            for (int i = 0; i < rate / 2; ++i)
                wave.push_back(static_cast<std::int16_t>(16384 * std::sin(2 * std::numbers::pi * pitch * i / rate)));
        folder.write("wave", std::string(reinterpret_cast<const char*>(wave.data()), 2 * wave.size()));
        // Makes the file's folder, which lame would not do.
        folder.write(file, "");
        // Raw samples have no header, so the rate and the single channel are told here and must
        // agree with `rate`. The scale of 1 keeps the height at a half, which the peaks below rely
        // on, and the title is what words() gives back.
        const std::string lame = "lame --quiet -r -s 32 -m m -b 128 --scale 1 --id3v2-only --tt 'Well done!' ";
        ASSERT_EQ(std::system((lame + folder / "wave" + ' ' + folder / file + " 2>/dev/null").c_str()), 0);
    }

    // Goes on from where the last call ended and leaves the clock alone. Samples come interleaved,
    // left first; halving happens after the division, so the count stays even.
    std::array<Heard, 2> listen(int milliseconds) {
        std::vector<float> samples(2 * (Mixer::sampleRate * milliseconds / 1000));
        mixer.pull(samples);
        std::array<Heard, 2> sides;
        for (std::size_t i = 0; i < samples.size(); ++i) sides[i % 2].samples.push_back(samples[i]);
        return sides;
    }

    // The sound plays on even if the returned channel is dropped, as several tests do.
    SoundChannel playNoting(char mark, PlayOptions options = {}) {
        SoundChannel channel = mixer.play("Tones", options);
        channel.complete().add(&owner, [this, mark] { notes += mark; });
        return channel;
    }

    void load(const std::string& path, const Listener& by) {
        mixer.load(
            path, &by, [this](const Sound& sound) { notes += sound.name() + ';'; },
            [this](const std::string& error) { notes += error + ';'; });
    }

    // Declared before the mixer, which takes its path from here, and so destroyed after it.
    support::ScratchFolder folder;
    Mixer mixer{folder / "library"};
    Listener owner;
    std::string notes;
};

// An encoder pads a sound to whole frames, so a length of exactly 1000 shows the padding taken
// off.
TEST_F(MixerTest, ASoundKnowsItsWordsAndItsLengthWithoutTheEncodersPadding) {
    const Sound sound = mixer.sound("Tones");
    EXPECT_EQ(sound.name(), "Tones");
    EXPECT_EQ(sound.words(), "Well done!");
    EXPECT_DOUBLE_EQ(sound.length(), 1000);
    EXPECT_TRUE(mixer.has("Tones"));
    EXPECT_FALSE(mixer.has("Absent"));
}

TEST_F(MixerTest, SoundsEndOnceAndInOrderByTheClockAlone) {
    mixer.advanceTo(5000);
    // 800 ms are left of the first play and two more follow, so c ends at 5000 + 2800 = 7800,
    // after a at 5400 and b at 6000. At 6100 it is 1300 ms along, which is 300 into its second
    // play.
    const SoundChannel thrice = playNoting('c', {.start = 200, .plays = 3});
    playNoting('b');
    playNoting('a', {.start = 600});
    EXPECT_EQ(mixer.nextEventAt(), 5400);

    mixer.advanceTo(5399);
    EXPECT_EQ(notes, "");
    mixer.advanceTo(6100);
    EXPECT_EQ(notes, "ab");
    EXPECT_DOUBLE_EQ(thrice.position(), 300);
    mixer.advanceTo(7800);
    mixer.advanceTo(9000);
    EXPECT_EQ(notes, "abc");
    EXPECT_FALSE(thrice.playing());
    EXPECT_DOUBLE_EQ(thrice.position(), 1000);
    EXPECT_EQ(mixer.nextEventAt(), std::nullopt);
}

TEST_F(MixerTest, AStoppedSoundKeepsItsPositionAndNeverCompletes) {
    const SoundChannel stopped = playNoting('x');
    // The mark a is noted before this listener runs, as it was added first. stopAll() then
    // silences y, which was due at 1000. The advance goes straight to 2000: counted from 900, b
    // would have ended at 1900, yet it is still playing there and ends by 3000.
    playNoting('a', {.start = 100}).complete().add(&owner, [&] {
        mixer.stopAll();
        playNoting('b');
    });
    playNoting('y');
    mixer.advanceTo(250);
    stopped.stop();
    mixer.advanceTo(2000);
    EXPECT_EQ(notes, "a");
    EXPECT_DOUBLE_EQ(stopped.position(), 250);
    mixer.advanceTo(3000);
    EXPECT_EQ(notes, "ab");
}

TEST_F(MixerTest, LoadsArriveAtTheNextAdvanceUnlessTheirOwnerHasGoneOrCancelled) {
    record("audio/cat.mp3", {400});
    Listener cancelling;
    load("../audio/cat.mp3", owner);
    // This owner is a temporary, gone when the statement ends, so its load must tell nobody.
    load("../audio/cat.mp3", Listener());
    load("../audio/cat.mp3", cancelling);
    load("../audio/dog.mp3", owner);
    mixer.cancelLoads(&cancelling);
    EXPECT_EQ(notes, "");
    // Waiting loads are due at once, and advancing to the time it already is delivers them.
    EXPECT_EQ(mixer.nextEventAt(), 0);
    mixer.advanceTo(0);
    EXPECT_EQ(notes, "cat;The sound file " + folder / "audio/dog.mp3 is missing;");
}

TEST_F(MixerTest, TheMixFollowsStartRepeatsVolumeAndPan) {
    mixer.setVolume(0.5);
    mixer.play("Tones", {.start = 750, .plays = 2, .volume = 0.8, .pan = -1});
    const auto [left, right] = listen(250);
    EXPECT_NEAR(left.pitch(), 1000, 10);
    // Half of full scale in the file, times 0.8 for the sound and 0.5 for the mixer, is 0.2. The
    // 250 ms pulled are the rest of the first play, so the second starts with the next pull.
    EXPECT_NEAR(left.peak(), 0.2, 0.02);
    EXPECT_EQ(right.peak(), 0);
    EXPECT_NEAR(listen(500)[0].pitch(), 400, 10);
    EXPECT_NEAR(listen(500)[0].pitch(), 1000, 10);
    listen(1);
    EXPECT_EQ(listen(100)[0].peak(), 0);
}

TEST_F(MixerTest, ASilencedSoundDecodesNothingYetGoesOnFromWhereItWouldHaveGotTo) {
    const SoundChannel channel = playNoting('a', {.start = 250, .plays = 3, .volume = 0});
    // Silent for a while, then heard for 200 ms between glides of 5, in turn: from 1750 ms along its plays laid end
    // to end, from 2060, from 2570, and after its end.
    for (const auto& [milliseconds, pitch] : {std::pair{1500, 1000}, {100, 400}, {300, 1000}, {500, 0}}) {
        const std::int64_t decoded = Mp3File::framesDecoded();
        EXPECT_EQ(listen(milliseconds)[0].peak(), 0);
        EXPECT_EQ(Mp3File::framesDecoded(), decoded) << "after " << milliseconds << " ms";
        channel.setVolume(1);
        listen(5);
        EXPECT_NEAR(listen(200)[0].pitch(), pitch, 10) << "after " << milliseconds << " ms";
        channel.setVolume(0);
        listen(5);
    }
    // The loop has pulled 3240 ms of samples, past the sound's end, but the clock has stood at 0.
    // By the clock it ends after 3 x 1000 - 250 = 2750 ms.
    mixer.advanceTo(2749);
    EXPECT_EQ(notes, "");
    mixer.advanceTo(2750);
    EXPECT_EQ(notes, "a");
}

TEST_F(MixerTest, NeitherAStartPartwayThroughNorARepeatNorAStopClicks) {
    record("library/Hum.mp3", {200});
    // Taken up where it was, as the music is after a turn, near the top of a wave, after silence.
    const SoundChannel channel = mixer.play("Hum", {.start = 1, .plays = 99999999});
    // Begins with one silent sample, so the step into the sound is measured too. A smooth 200 Hz
    // at half height climbs about 0.014 a sample, half of the limit below; the 1200 ms cross two
    // repeats.
    Heard heard{{0}};
    const auto hear = [&](const Heard& more) {
        heard.samples.insert(heard.samples.end(), more.samples.begin(), more.samples.end());
    };
    hear(listen(1200)[0]);
    channel.stop();
    // A braced list is evaluated from left to right, so the two pulls join on in order.
    for (const Heard& more : {listen(20)[0], listen(20)[0]}) hear(more);
    EXPECT_LT(heard.steepestStep(), 0.03);
    EXPECT_EQ(listen(20)[0].peak(), 0);
}

TEST_F(MixerTest, ASoundTakenUpAgainNearWhereItWasGoesOnWithNothingHeardTwiceOrSkipped) {
    // As the music when a turn ends: stopped with everything else and played again, louder, from where the clock has
    // it, which may be a buffer behind what was mixed (or ahead); 400 Hz gives way to 1000 Hz 500 ms along it.
    for (const double reckoned : {380, 460}) {
        mixer.stopAll();
        mixer.play("Tones", {.volume = 0.25});
        listen(420);
        mixer.stopAll();
        mixer.play("Tones", {.start = reckoned});
        // Both reckonings must go on from 420, leaving 80 ms of 400 Hz. Taken at its word, 460
        // would bring 1000 Hz in after 40 ms, and 380 would keep 400 Hz going 40 ms into the next
        // pull.
        const Heard rest = listen(80)[0];
        EXPECT_NEAR(rest.pitch(), 400, 10) << reckoned;
        EXPECT_LT(rest.steepestStep(), 0.03) << reckoned;
        const Heard next = listen(100)[0];
        EXPECT_NEAR(next.pitch(), 1000, 10) << reckoned;
        EXPECT_NEAR(next.peak(), 0.5, 0.03) << reckoned;
    }
    // Far from where it was, the place is meant.
    mixer.stopAll();
    mixer.play("Tones");
    listen(420);
    mixer.stopAll();
    mixer.play("Tones", {.start = 50});
    // From 50 the next 410 ms stay within 400 Hz, where going on from 420 would reach 1000 Hz
    // after 80 ms.
    listen(10);
    EXPECT_NEAR(listen(400)[0].pitch(), 400, 10);
}

TEST_F(MixerTest, ManySoundsAtOnceAreTurnedDownAndNotClipped) {
    for (int i = 0; i < 30; ++i) mixer.play("Tones");
    // Thirty sounds at a half add up to 15 times full scale. The first 100 ms must merely stay in
    // range; the level is judged once it has settled.
    EXPECT_LE(listen(100)[0].peak(), 1);
    const Heard heard = listen(300)[0];
    EXPECT_NEAR(heard.peak(), 0.95, 0.05);
    // A sine of this pitch rises by 0.057 a sample at most; one with its top cut off rises far faster.
    EXPECT_LT(heard.steepestStep(), 0.08);
}

TEST_F(MixerTest, ASpeakerPluggedInAgainTakesUpWhereTheClockIs) {
    mixer.play("Tones");
    listen(50);
    mixer.advanceTo(600);
    // The mix had got to 50 ms, amid 400 Hz, and the clock to 600, amid 1000 Hz.
    mixer.rejoin();
    EXPECT_NEAR(listen(200)[0].pitch(), 1000, 10);
}

TEST_F(MixerTest, AFileThatIsNotSoundIsReportedOnceAndPlaysAsSilenceThatEnds) {
    std::vector<std::string> reports;
    const TraceTap tap([&](const std::string& problem) { reports.push_back(problem); });
    const std::string whole = folder.read("library/Tones.mp3");
    folder.write("library/Empty.mp3", "");
    folder.write("library/Text.mp3", std::string(5000, 'x'));
    folder.write("library/Stub.mp3", whole.substr(0, 200));
    const std::vector<std::string> names{"Absent", "Empty", "Text", "Stub"};
    testing::internal::CaptureStderr();
    for (int time = 0; time < 2; ++time)
        for (const std::string& name : names) {
            const SoundChannel channel = mixer.play(name, {.plays = 2});
            channel.complete().add(&owner, [this, name] { notes += name + ';'; });
        }
    // Taken before the first ASSERT, which could leave the test with stderr still captured.
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_EQ(reports.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string what = i == 0 ? " is missing" : " is damaged";
        EXPECT_EQ(reports[i], "The sound file " + folder / ("library/" + names[i] + ".mp3") + what);
        EXPECT_THAT(said, HasSubstr("glimmet: " + reports[i] + '\n'));
    }
    EXPECT_EQ(listen(200)[0].peak(), 0);
    // Each play of an unreadable file lasts silenceLength, so two plays end together for all eight
    // channels, which then complete in the order they were played.
    mixer.advanceTo(2 * Mixer::silenceLength - 1);
    EXPECT_EQ(notes, "");
    mixer.advanceTo(2 * Mixer::silenceLength);
    EXPECT_EQ(notes, "Absent;Empty;Text;Stub;Absent;Empty;Text;Stub;");
    // Each mixer tells of its own.
    Mixer(folder / "library").sound("Absent");
    EXPECT_EQ(reports.size(), names.size() + 1);

    folder.write("library/Half.mp3", whole.substr(0, whole.size() / 2));
    // The header still tells of the whole sound, so the length has to come from the frames that
    // are there.
    EXPECT_NEAR(mixer.sound("Half").length(), 500, 100);
    // A header that claims twice the frames, in a whole file, is not believed; with the header goes the encoder's
    // note of its padding.
    std::string boasting = whole;
    boasting[boasting.find("Info") + 10] ^= 0x01;
    folder.write("library/Boasting.mp3", boasting);
    EXPECT_NEAR(mixer.sound("Boasting").length(), 1000, 60);
}

TEST_F(MixerTest, ScrambledOrVanishedFilesPlayWithinRangeOrAreRefused) {
    const std::string whole = folder.read("library/Tones.mp3");
    std::mt19937 random(1);
    for (int i = 0; i < 40; ++i) {
        std::string scrambled = whole;
        // The first copy stays whole and the last has 780 bytes overwritten. The fixed seed
        // scrambles the same bytes in every run.
        for (int n = 0; n < 20 * i; ++n) scrambled[random() % scrambled.size()] = static_cast<char>(random());
        const std::string name = "Scrambled" + std::to_string(i);
        folder.write("library/" + name + ".mp3", scrambled);
        mixer.play(name, {.start = 600, .plays = 1000});
    }
    mixer.play("Tones");
    std::filesystem::remove(folder / "library/Tones.mp3");
    const Heard heard = listen(1000)[0];
    // Written as "at most 1" so that a NaN fails as well.
    EXPECT_TRUE(std::ranges::all_of(heard.samples, [](float sample) { return std::abs(sample) <= 1; }));
}

TEST_F(MixerTest, TheAudioThreadMayPullWhileSoundsComeAndGo) {
    std::atomic<int> pulls = 0;
    // Declared after the counter, so on leaving the test it is stopped and joined while the
    // counter still exists.
    const std::jthread speaker([&](const std::stop_token& stop) {
        for (; !stop.stop_requested(); ++pulls) listen(1);
    });
    std::size_t rounds = 0;
    for (; pulls < 200; ++rounds) {
        playNoting('.');
        const SoundChannel other = mixer.play("Tones");
        std::this_thread::yield();
        other.stop();
        // Each noted sound starts on a whole second and lasts exactly one, so every round adds one
        // mark, however the threads interleave.
        mixer.advanceTo(1000.0 * static_cast<double>(rounds + 1));
    }
    EXPECT_EQ(notes.size(), rounds);
}

} // namespace
} // namespace platform
