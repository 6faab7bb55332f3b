/*
 * Checks the colour sequences that each level can draw, then plays turns to see which press
 * counts, which sounds follow and how far the figures move. The first test calls the drawing
 * method directly. The others tap a button chosen from the frame of `item0`, which is the number
 * of the right colour.
 */
#include "com/games/computing/ICT_ColourShowers.h"
#include "support/TurnTest.h"

#include <map>
#include <set>

namespace com::games {
namespace {

class ColourShowers : public support::TurnTest {};

TEST_F(ColourShowers, EachLevelHasItsPatternsInBothColourings) {
    const std::set<std::string> patterns[] = {{"121212121"},
                                              {"112112112", "122122122", "112211221", "111211121", "122212221"},
                                              {"112111211", "122112211", "121121121"}};
    const players::Simulation chance;
    for (const int level : {EASY, MEDIUM, HARD}) {
        std::map<int, std::set<std::string>> byFirstColour;
        for (int i = 0; i < 300; ++i) {
            const auto sequence = ICT_ColourShowers::drawSequence(level);
            std::string pattern;
            // The pattern is relative to the first colour: 2 2 1 and 1 1 2 both give "112". Either
            // colouring can therefore be held against the same set.
            for (const int colour : sequence) pattern += colour == sequence[0] ? '1' : '2';
            byFirstColour[sequence[0]].insert(pattern);
        }
        EXPECT_EQ(byFirstColour[ICT_ColourShowers::yellow], patterns[level]);
        EXPECT_EQ(byFirstColour[ICT_ColourShowers::red], patterns[level]);
    }
}

TEST_F(ColourShowers, OnlyTheFirstPressCountsEvenUnderTheCoverAndTheRowCriesOutOnce) {
    std::set<std::vector<std::string>> celebrations;
    for (int seed = 1; seed <= 15; ++seed) {
        begin("ColourShowers", EASY, seed);
        const int answer = scene().child("item0").currentFrame();
        // The buttons are numbered 1 and 2, so 3 - answer is the other one. Both taps come before
        // any wait for the start, the right one first; if the second counted too, the outcome
        // could not stay Right.
        for (const int colour : {answer, 3 - answer})
            turn().world().tap(scene().child(numbered("button", colour)).position());
        runOut();
        EXPECT_EQ(turn().outcome(), players::Outcome::Right);
        std::vector<std::string> cries;
        for (const Sound& sound : child().heard())
            if (sound.name().starts_with("snd_")) cries.push_back(sound.name());
        // The list keeps order and repeats, so a cue that sounded twice would make a list that is
        // not expected below.
        celebrations.insert(cries);
    }
    EXPECT_EQ(celebrations, (std::set<std::vector<std::string>>{{"snd_woo"}, {"snd_jump", "snd_gen1"}, {"snd_gen2"}}));
}

TEST_F(ColourShowers, TheWholeRowCelebratesWithinAFourByThreeScreen) {
    for (int seed = 1; seed <= 6; ++seed) {
        begin("ColourShowers", EASY, seed);
        turn().world().tap(scene().child(numbered("button", scene().child("item0").currentFrame())).position());
        // Each edge starts at the opposite side of the screen, so any part that is drawn within it
        // moves both inwards.
        double left = 800, right = 0;
        while (turn().outcome() == players::Outcome::None && turn().frames() < players::Child::patience) {
            turn().step();
            for (const Clip* figure : scene().series("item"))
                for (const Picture* part : players::picturesIn(*figure)) {
                    left = std::min(left, part->stageBounds().x);
                    right = std::max(right, part->stageBounds().right());
                }
        }
        EXPECT_GE(left, 0) << seed;
        EXPECT_LE(right, 800) << seed;
    }
}

} // namespace
} // namespace com::games
