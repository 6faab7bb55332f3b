/*
 * These tests drive one PhonicsAudio inside a simulated app, whose time passes only when the test
 * steps its world. A test loads or plays something, steps some frames, then compares the names of
 * the sounds heard, the started flag and the number of ends reported. Loads finish during a step,
 * so what a test does between a load and the next step reaches the audio while the load is still
 * pending.
 */
#include "com/phonics/PhonicsAudio.h"
#include "com/games/literacy/LIT_BorD.h"
#include "com/phonics/Words.h"
#include "phonics/Classroom.h"

namespace {

using namespace com::phonics;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

class PhonicsAudioTest : public support::Classroom {
protected:
    PhonicsAudioTest() {
        // The members are built before this body runs, so the callback may count into ends from
        // the start. A test that sets another callback loses the count.
        audio.setCallback([this] { ++ends; });
    }

    std::vector<std::string> heard() const {
        std::vector<std::string> names;
        for (const auto& sound : world.heard()) names.push_back(sound.name());
        return names;
    }

    PhonicsAudio audio{app};
    int ends = 0;
};

TEST_F(PhonicsAudioTest, APlayDuringTheLoadSoundsOnceAndReportsItsEnd) {
    // Both plays come before the load is done, and must merge into one sound with one end.
    audio.loadWord("cat", PhonicsAudio::NARRATOR);
    audio.play();
    audio.play();
    world.step();
    EXPECT_TRUE(audio.soundStarted);
    world.step(30);
    EXPECT_FALSE(audio.soundStarted);
    EXPECT_EQ(ends, 1);

    // Loading alone makes no sound, so the list is unchanged until play. A caption's recording is
    // named by its letters in lower case, without spaces, full stop or voice.
    audio.loadCaption("The cat is in bed.");
    world.step();
    EXPECT_THAT(heard(), ElementsAre("narrator_cat"));
    audio.play();
    world.step(40);
    EXPECT_THAT(heard(), ElementsAre("narrator_cat", "thecatisinbed"));
    EXPECT_EQ(ends, 2);
}

TEST_F(PhonicsAudioTest, TheMouthFollowsTheWordUntilItIsStopped) {
    audio.loadWord("moon", PhonicsAudio::MONSTER, true, true);
    std::vector<std::string> units;
    for (int frame = 0; frame < 30; ++frame) {
        world.step();
        // Each unit lasts several frames, so only a change is noted. Frames without a unit are
        // skipped.
        if (const auto unit = audio.getLipSyncFrame(); unit && (units.empty() || units.back() != unit))
            units.push_back(*unit);
    }
    EXPECT_THAT(units, ElementsAre("m", "oo_long", "n"));

    audio.loadWord("cat", PhonicsAudio::MONSTER, false, true);
    world.step(7);
    // The word is "cat", loaded with the third argument false, yet the unit expected is "m", the
    // first of the earlier "moon".
    EXPECT_EQ(audio.getLipSyncFrame(), "m");
    audio.stop();
    EXPECT_EQ(audio.getLipSyncFrame(), std::nullopt);
    EXPECT_FALSE(audio.soundStarted);
    world.step(30);
    // Two words were loaded but one end is expected, as a stopped sound reports none.
    EXPECT_EQ(ends, 1);
}

TEST(LipSyncTest, UnitsShareTheTimeBetweenTheMargins) {
    // At 2000 long, margins of 500 leave 1000 for four units, 250 each, so the second starts at
    // 750 and the fourth ends before 1500. At 800 the margins are 50, so of three units the second
    // starts at 50 + 700 / 3 = 283.3, between 283 and 284. At 1000, margins of 500 leave no time,
    // and a count of zero gives no unit.
    const struct {
        int position, length, count;
        std::optional<int> unit;
    } cases[] = {{499, 2000, 4, {}},  {500, 2000, 4, 0},  {750, 2000, 4, 1}, {1499, 2000, 4, 3},
                 {1500, 2000, 4, {}}, {283, 800, 3, 0},   {284, 800, 3, 1},  {749, 800, 3, 2},
                 {750, 800, 3, {}},   {500, 1000, 3, {}}, {400, 800, 0, {}}};
    for (const auto& each : cases)
        EXPECT_EQ(spokenUnit(each.position, each.length, each.count), each.unit) << each.position;
}

TEST_F(PhonicsAudioTest, AMissingFileIsTracedAndSilentAndAGrownUpIsToldOnce) {
    std::vector<std::string> lines;
    const platform::TraceTap tap([](const std::string& error) { ADD_FAILURE() << error; },
                                 [&](const std::string& line) { lines.push_back(line); });
    int failures = 0;
    audio.loadFailed.add(this, [&] { ++failures; });
    // This load succeeds but is not played, so the later play would sound it if a failed load left
    // the old sound in place.
    audio.loadWord("cat", PhonicsAudio::NARRATOR);
    world.step();
    for (int ask = 0; ask < 2; ++ask) {
        audio.loadWord("Zog", PhonicsAudio::NARRATOR, false, true);
        world.step();
    }
    audio.play();
    world.step(30);
    // The missing file is traced once, the audio's own error at each ask.
    EXPECT_THAT(lines, ElementsAre(AllOf(StartsWith("The sound file "), EndsWith("/audio/narrator_Zog.mp3 is missing")),
                                   "Phonics Audio Error: ../../audio/narrator_Zog.mp3",
                                   "Phonics Audio Error: ../../audio/narrator_Zog.mp3"));
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(ends, 0);
    // The flag is set though nothing sounded, so it does not prove that a sound is heard.
    EXPECT_TRUE(audio.soundStarted);
}

TEST_F(PhonicsAudioTest, ALoadStaysSilentAfterEitherKill) {
    audio.loadWord("cat", PhonicsAudio::NARRATOR, false, true);
    audio.handleMessage("kill");
    world.step();
    audio.loadWord("dog", PhonicsAudio::NARRATOR, false, true);
    app.kill();
    world.step();
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(PhonicsAudioTest, EveryWordThatAVoiceCanBeAskedForHasItsRecording) {
    std::vector<std::string> missing;
    const platform::TraceTap tap([](const std::string& error) { ADD_FAILURE() << error; },
                                 [&](const std::string& line) { missing.push_back(line); });
    // The stop keeps one word from running on into the next load.
    const auto say = [&](const auto& words, std::string_view voice) {
        for (const std::string_view word : words) {
            audio.loadWord(word, voice, false, true);
            world.step();
            audio.stop();
        }
    };
    // Read by b or d at the hardest level, held up in the alliteration robot, and asked for by the monster.
    say(com::games::LIT_BorD::hardWords, PhonicsAudio::NARRATOR);
    say(Words::EASY_NOUNS, PhonicsAudio::NARRATOR);
    say(Words::SIMPLE_WORDS, PhonicsAudio::MONSTER);
    EXPECT_THAT(missing, IsEmpty());
    // An empty trace would also result if nothing had played, so the sounds are counted too, one
    // for each word asked for.
    EXPECT_EQ(heard().size(),
              com::games::LIT_BorD::hardWords.size() + Words::EASY_NOUNS.size() + Words::SIMPLE_WORDS.size());
}

} // namespace
