/*
 * Plays the drum game through simulated taps: the cat demonstrates a rhythm, the child repeats it,
 * and the app's verdict is checked to the frame. listen() reduces the demonstration to frame
 * offsets from its first beat and beat() turns such offsets back into taps, so a Rhythm passes
 * straight from one to the other. Both need a turn that has begun.
 */
#include "com/games/computing/ICT_RepeatRhythm.h"
#include "support/TurnTest.h"

#include <algorithm>

namespace com::games {
namespace {

using Rhythm = ICT_RepeatRhythm::Rhythm;

class RepeatRhythm : public support::TurnTest {
protected:
    auto timesHeard(std::string_view name) { return std::ranges::count(child().heard(), name, &Sound::name); }
    void tap(std::string_view name) { turn().world().tap(*players::touchPoint(scene().child(name))); }

    /// The frames on which the cat is heard, each of which must show it striking.
    Rhythm listen() {
        Rhythm beats;
        // Beats from an earlier demonstration stay in the count, so one is new when the count
        // exceeds the old total plus those recorded here. The enabled timer marks the end of the
        // demonstration.
        for (const auto before = timesHeard("CatDrumBeat"); !scene().getTimerEnabled();) {
            child().wait();
            const bool heard = timesHeard("CatDrumBeat") > before + std::ssize(beats);
            EXPECT_EQ(heard, scene().child("cat").currentFrame() == ICT_RepeatRhythm::Striking);
            if (heard) beats.push_back(turn().frames());
        }
        // The first offset is copied because the loop sets the front element to 0 before it
        // reaches the others. With no beats, at(0) throws.
        for (const int first = beats.at(0); int& beat : beats) beat -= first;
        return beats;
    }

    /// Stops on the last tap.
    void beat(const Rhythm& rhythm) {
        for (int now = 0; const int frame : rhythm) {
            child().wait(frame - now);
            now = frame;
            tap("drum");
        }
    }
};

TEST_F(RepeatRhythm, ABeatMayBeFiveFramesOutButNotSix) {
    for (const int error : {-6, -5, 5, 6}) {
        begin("RepeatRhythm", HARD);
        Rhythm rhythm = listen();
        ASSERT_EQ(rhythm.size(), 4U);
        rhythm.back() += error;
        beat(rhythm);
        const bool right = std::abs(error) == 5;
        // Both wrong cases are sampled ten frames after the last beat's proper time: an error of 6
        // leaves 4 frames to wait, -6 leaves 16. The verdict falls one frame later.
        child().wait(right ? 3 : 10 - error);
        if (!right) {
            EXPECT_EQ(app().playRes, GlimmetInterface::undecided);
            turn().step();
        }
        EXPECT_EQ(app().playRes, right ? GlimmetInterface::right : GlimmetInterface::wrong) << error;
    }
}

TEST_F(RepeatRhythm, TapsOnTwoFramesRunningAreBothHeard) {
    begin("RepeatRhythm", HARD);
    listen();
    beat({0, 1, 2});
    child().wait();
    EXPECT_EQ(timesHeard("DogDrumBeat"), 3);
}

TEST_F(RepeatRhythm, TheCatPlaysAgainAndAFailedAttemptIsForgotten) {
    begin("RepeatRhythm", MEDIUM);
    const Rhythm rhythm = listen();
    beat({0, 0});
    tap("cat");
    EXPECT_EQ(listen(), rhythm);
    beat(rhythm);
    runOut();
    EXPECT_EQ(turn().outcome(), players::Outcome::Right);
}

TEST_F(RepeatRhythm, AnInstructionThatEndsDuringAPauseStartsTheDemonstrationOnResuming) {
    begin("RepeatRhythm", EASY);
    child().waitForStart();
    stage().pressKey(Key::Escape);
    child().wait(120);
    EXPECT_EQ(timesHeard("CatDrumBeat"), 0);
    const Clip& quitPanel = *stage().children().front()->asClip()->children().back()->asClip();
    child().tap(quitPanel.child("noButton"));
    EXPECT_EQ(listen().size(), 2U);
}

TEST_F(RepeatRhythm, AnInstructionThatEndsDuringTheCollapseDoesNotSpoilTheWin) {
    begin("RepeatRhythm", EASY);
    const Rhythm rhythm = listen();
    turn().repeat();
    // Puts the last tap about eight frames before the repeated instruction ends, converting
    // milliseconds to frames at twelve a second.
    child().wait(static_cast<int>(mixer().sound("I8_GlimmetInstruction16").length() * 12 / 1000) - rhythm.back() - 8);
    beat(rhythm);
    runOut();
    EXPECT_EQ(turn().outcome(), players::Outcome::Right);
    EXPECT_EQ(timesHeard("CatDrumBeat"), 2);
}

} // namespace
} // namespace com::games
