/*
 * Plays the bottle game through taps and judges it by the sounds heard, counted in frames at
 * twelve a second. Most tests first let the four-note tune play, then tap it back, and the total
 * of notes shows whether anything sounded twice or not at all. That total includes the
 * demonstration, so every expected count starts from 4.
 */
#include "com/games/computing/ICT_BottleTunes.h"
#include "support/TurnTest.h"

#include <set>

namespace com::games {
namespace {

using testing::ElementsAre;

class BottleTunes : public support::TurnTest {
protected:
    /// The pitch of every note heard so far.
    std::vector<int> notes() {
        std::vector<int> pitches;
        // The last character of the sound's name is the pitch.
        for (const Sound& sound : child().heard())
            if (sound.name().starts_with("short")) pitches.push_back(sound.name().back() - '0');
        return pitches;
    }

    int framesToNextNote() {
        const int first = turn().frames();
        // The count before is fixed when the lambda is made, while notes() is gathered afresh at
        // each check.
        child().waitUntil([&, before = notes().size()] { return notes().size() > before; });
        return turn().frames() - first;
    }

    /// Begins a turn with all six bottles, and waits until the last note of the tune sounds.
    std::vector<int> hearTune() {
        begin("BottleTunes", HARD, 2);
        child().waitUntil([&] { return scene().getTimerEnabled(); });
        return notes();
    }

    void tap(const Clip& clip) { turn().world().tap(*players::touchPoint(clip)); }
    // The bottles are numbered against the pitch: pitch 6 is instr0 and pitch 1 is instr5.
    void tapPitch(int pitch) { tap(scene().child(numbered("bottles.instr", 6 - pitch))); }

    void playBack(const std::vector<int>& tune) {
        for (const int pitch : tune) {
            tapPitch(pitch);
            // Waiting for the note matters, because a tap made sooner would replace it.
            EXPECT_EQ(framesToNextNote(), 2);
        }
    }
};

TEST_F(BottleTunes, EachLevelHasItsRowsAndTheEasierOnesDoubleANote) {
    const players::Simulation chance;
    const std::array<std::set<int>, 3> rows{{{3, 4}, {4, 5}, {6}}};
    for (const int level : {EASY, MEDIUM, HARD}) {
        std::set<int> counts;
        for (int i = 0; i < 200; ++i) {
            const auto [count, tune] = ICT_BottleTunes::drawQuestion(level);
            counts.insert(count);
            ASSERT_EQ(tune.size(), level == EASY ? 3U : 4U);
            EXPECT_TRUE(level == HARD || tune[0] == tune[1] || tune[1] == tune[2]);
        }
        // Indexed by level, so the levels must count from 0 in this order. Two hundred draws make
        // it all but certain that each possible count turns up.
        EXPECT_EQ(counts, rows[level]);
    }
}

TEST_F(BottleTunes, TheDogReplaysANoteASecondWithTheCountdownHeldAndTheAttemptStartsAgain) {
    const std::vector<int> tune = hearTune();
    playBack({tune[0], tune[1]});
    tap(scene().child("char_mc"));
    EXPECT_EQ(framesToNextNote(), 5);
    EXPECT_FALSE(scene().getTimerEnabled());
    // Braces evaluate their items from left to right, so these are three waits in a row, for the
    // second, third and fourth notes.
    EXPECT_THAT((std::array{framesToNextNote(), framesToNextNote(), framesToNextNote()}), ElementsAre(12, 12, 12));
    // The whole tune is needed, as the two notes tapped before the replay no longer count.
    playBack(tune);
    child().wait(10);
    EXPECT_EQ(app().playRes, GlimmetInterface::undecided);
    child().wait(12);
    EXPECT_EQ(app().playRes, GlimmetInterface::right);
    EXPECT_EQ(app().playingGame, GlimmetInterface::undecided);
    turn().step();
    EXPECT_EQ(app().playingGame, GlimmetInterface::right);
}

TEST_F(BottleTunes, ANoteNotYetHeardGivesWayToTheNextTapOnABottleOrOnTheDog) {
    // A note sounds two frames after its tap, so 0 and 1 are the waits that still come before it.
    for (const int frames : {0, 1}) {
        const std::vector<int> tune = hearTune();
        // The next pitch up, with 6 going round to 1, so it always differs from the first note.
        const int wrong = tune[0] % 6 + 1;
        tapPitch(wrong);
        child().wait(frames);
        playBack({tune[0]});
        tapPitch(wrong);
        child().wait(frames);
        tap(scene().child("char_mc"));
        child().wait(60);
        // Four from the demonstration, one played back and four from the replay. Neither wrong tap
        // was heard.
        EXPECT_EQ(notes().size(), 9U);
        playBack(tune);
        runOut();
        EXPECT_EQ(turn().outcome(), players::Outcome::Right);
    }
}

TEST_F(BottleTunes, APauseOnTheFrameOfANoteRepeatsNothing) {
    const std::vector<int> tune = hearTune();
    playBack({tune[0]});
    stage().pressKey(Key::Escape);
    child().wait(30);
    // The four notes of the tune and the one played back.
    EXPECT_EQ(notes().size(), 5U);
    EXPECT_FALSE(child().hasHeard("I0_Instruction1Sound"));
}

TEST_F(BottleTunes, TheSecondInstructionComesWhenTheDogRestsUnlessTheTuneIsAlreadyPlayedBack) {
    enum class Answer { None, Right, Wrong };
    for (const Answer answer : {Answer::None, Answer::Right, Answer::Wrong}) {
        SCOPED_TRACE(static_cast<int>(answer));
        const std::vector<int> tune = hearTune();
        if (answer == Answer::Right) playBack(tune);
        // A single wrong note is enough to decide the answer.
        if (answer == Answer::Wrong) playBack({tune[0] % 6 + 1});
        if (answer == Answer::None)
            child().wait(20);
        else
            child().waitUntil([&] { return app().playRes != GlimmetInterface::undecided; });
        EXPECT_EQ(child().hasHeard("I0_Instruction1Sound"), answer == Answer::None);
        if (answer != Answer::Right) continue;
        // Before the praise is over, the repeat button says what comes next all the same.
        turn().repeat();
        EXPECT_TRUE(child().hasHeard("I0_Instruction1Sound"));
        runOut();
        EXPECT_EQ(turn().outcome(), players::Outcome::Right);
    }
}

TEST_F(BottleTunes, AnInstructionThatEndsAfterTheAnswerStartsNoDemonstration) {
    const std::vector<int> tune = hearTune();
    turn().repeat();
    // The length is in milliseconds, so 3000 would give 36 - 6 = 30 frames. Playing back takes 8
    // frames, so the instruction runs out while the tune is being completed.
    child().wait(static_cast<int>(mixer().sound("I0_Instruction0Sound").length() * 12 / 1000) - 6);
    playBack(tune);
    runOut();
    EXPECT_EQ(turn().outcome(), players::Outcome::Right);
    // Four notes shown and four played back; another demonstration would add to them.
    EXPECT_EQ(notes().size(), 8U);
}

} // namespace
} // namespace com::games
