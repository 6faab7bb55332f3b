/*
 * Tests the game of choosing between b and d cards. Every turn is stepped until it has started,
 * and frames are counted from the tap that follows. `playRes` shows the judgement at once, while
 * `playingGame` changes later, when the result is given.
 */
#include "com/games/literacy/LIT_BorD.h"
#include "support/TurnTest.h"

namespace com::games {
namespace {

class BorD : public support::TurnTest {
protected:
    void start(int level) {
        begin("BorD", level);
        while (!turn().started()) turn().step();
    }

    // The right card is the one whose letter is not mirrored. If the scale of `side0` is negative,
    // asking for the right card gives `side1`.
    const Clip& card(bool right) {
        return scene().child((scene().child("side0.letter").scaleX() > 0) == right ? "side0" : "side1");
    }

    /// The frames, counted from now, on which the letter or the word is said, and then that of the result.
    std::vector<int> speechAndResult(int frames) {
        std::vector<int> moments;
        // Sounds heard before the call are skipped.
        std::size_t heard = child().heard().size();
        for (int frame = 1; frame <= frames && app().playingGame == app().undecided; ++frame) {
            turn().step();
            // One step may bring several sounds, and each adds its frame number.
            for (; heard < child().heard().size(); ++heard)
                if (const auto& name = child().heard()[heard].name();
                    name.starts_with("narrator_") || name == "BSound" || name == "DSound")
                    moments.push_back(frame);
            if (app().playingGame != app().undecided) moments.push_back(frame);
        }
        return moments;
    }
};

TEST_F(BorD, APressedCardIsSpokenOnceAndThenJudged) {
    // A word is heard in the frame after it is asked for, when its file has loaded.
    const struct {
        int level;
        bool right;
        // On EASY a wrong card is spoken on frame 14 and judged on 23. A right one takes 7 frames
        // longer on every level.
        std::vector<int> frames;
    } cases[] = {{EASY, false, {14, 23}},  {EASY, true, {14, 30}}, {MEDIUM, false, {14, 23}},
                 {MEDIUM, true, {14, 30}}, {HARD, false, {8, 24}}, {HARD, true, {8, 31}}};
    for (const auto& each : cases) {
        start(each.level);
        turn().world().tap(card(each.right).position());
        EXPECT_EQ(app().playRes, each.right ? app().right : app().wrong);
        EXPECT_EQ(speechAndResult(60), each.frames) << "level " << each.level << ", right " << each.right;
    }
}

TEST_F(BorD, AWrongCardSaysTheLetterThatItShowsAndTheTurnedLetterRightsItself) {
    start(MEDIUM);
    const Clip& letter = scene().child("placard.slot0.letter");
    EXPECT_EQ(std::abs(letter.rotation()), 90);
    turn().world().tap(card(false).position());
    runOut();
    EXPECT_EQ(letter.rotation(), 0);
    // The wrong card shows the other letter, so a placard with "b" ends in "DSound".
    EXPECT_EQ(child().heard().back().name(), letter.currentLabel() == "b" ? "DSound" : "BSound");
}

TEST_F(BorD, TheSpeakerAnswersOnlyOnceTheWordHasHadTimeToBeSaid) {
    start(HARD);
    const Point speaker = scene().child("speakerButton").position();
    turn().world().tap(speaker);
    // One moment in 35 frames means one word and no result.
    EXPECT_THAT(speechAndResult(35), testing::SizeIs(1));
    turn().world().tap(speaker);
    EXPECT_THAT(speechAndResult(2), testing::SizeIs(1));
}

} // namespace
} // namespace com::games
