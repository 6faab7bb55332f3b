/*
 * Tests the bird game on two levels: the drawn questions are checked straight from `drawQuestion`,
 * and the spoken turn is played frame by frame. The timed tests first wait for the instruction, so
 * their frame counts run from there. Taps are then made between waits to show when an answer
 * starts to count and that the first one stands.
 */
#include "com/games/literacy/BirdQuestion.h"
#include "support/TurnTest.h"

#include <set>

namespace {

using namespace com::games;
using namespace platform;
using players::Outcome;

class AdjectiveBirdsTest : public support::TurnTest {
protected:
    void start(int level) {
        begin("AdjectiveBirds", level);
        child().waitUntil([&] { return child().hasHeard("I35_Instruct1"); });
    }

    /// At `EASY`, once the colour has been said.
    Clip& bird(bool described) {
        // A bird's frame number, counted from 1, gives its index in the list of colours. The first
        // bird that matches is returned.
        for (Clip* each : scene().series("bird_"))
            if (child().hasHeard(birds::colours.at(each->currentFrame() - 1)) == described) return *each;
        throw std::logic_error("no such bird");
    }

    void tapAtOnce(const Clip& clip) {
        const Point spot = players::touchPoint(clip).value();
        stage().press(spot);
        stage().release(spot);
    }
};

TEST_F(AdjectiveBirdsTest, OneBirdFitsThePhraseAndConfusingPairsNeverShow) {
    begin("AdjectiveBirds", EASY);
    for (const int level : {EASY, MEDIUM, HARD}) {
        for (int round = 0; round < 500; ++round) {
            const auto question = birds::drawQuestion(level);
            // Birds are compared whole, so a second bird equal to the right one would make the
            // count 2.
            ASSERT_EQ(std::ranges::count(question.birds, question.birds.at(question.correct)), 1);
            std::set<std::string_view> shown;
            for (const birds::Bird& each : question.birds) {
                const auto words = each.adjectives();
                ASSERT_EQ(std::ssize(words), level + 1);
                ASSERT_FALSE(words.front() == "flat" && words.back() == "scary");
                shown.insert(words.front());
            }
            ASSERT_FALSE(shown.contains("tall") && shown.contains("thin"));
        }
    }
}

TEST_F(AdjectiveBirdsTest, TheWordsKeepTheirGapsAndTapsWaitForTheLast) {
    // Indexed by level. EASY has two adjectives and three moments, the last being when the hand
    // cursor appears or something more is heard.
    const std::vector<int> timings[] = {{14, 24, 34}, {14, 24, 34, 44}, {14, 24, 34, 46, 56}};
    for (const int level : {EASY, MEDIUM, HARD}) {
        start(level);
        turn().repeat();
        std::vector<int> frames;
        for (int frame = 1; frame <= timings[level].back(); ++frame) {
            // Tapping before every wait shows that no early tap is taken as an answer.
            tapAtOnce(scene().child("bird_0"));
            const auto before = child().heard().size();
            child().wait();
            ASSERT_EQ(app().playRes, GlimmetInterface::undecided);
            if (child().heard().size() > before || scene().child("bird_0").handCursor()) frames.push_back(frame);
        }
        EXPECT_EQ(frames, timings[level]);
    }
}

TEST_F(AdjectiveBirdsTest, ARightTapStandsThoughAWrongOneFollowsInTheSameFrameOrAfterAReplayEnds) {
    start(EASY);
    child().wait(34);
    turn().repeat();
    child().wait(30);
    tapAtOnce(bird(true));
    int frames = 0;
    // The first wrong tap follows the right one with no wait between them. The limit of 50 ends
    // the loop if no result comes.
    for (; app().playingGame == GlimmetInterface::undecided && frames < 50; ++frames) {
        tapAtOnce(bird(false));
        child().wait();
    }
    EXPECT_EQ(frames, 13);
    runOut();
    EXPECT_EQ(turn().outcome(), Outcome::Right);
}

} // namespace
