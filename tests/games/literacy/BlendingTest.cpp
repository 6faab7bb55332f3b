/*
 * Tests the monster that sounds out a word unit by unit for the child to pick. What it has said is
 * rebuilt from the names of the sounds heard, and that string is compared before and after taps
 * and repeats.
 */
#include "com/phonics/Words.h"
#include "players/Reading.h"
#include "support/TurnTest.h"

namespace com::games {
namespace {

class Blending : public support::TurnTest {
protected:
    // Joins everything said since the game began, so a word said twice reads "catcat". The 8 skips
    // "monster_".
    std::string monsterSaid() {
        std::string said;
        for (const Sound& sound : child().heard())
            if (sound.name().starts_with("monster_")) said += phonics::removePhonemeType(sound.name().substr(8));
        return said;
    }
};

TEST_F(Blending, TheMonsterSoundsEveryUnitWithinItsRunAndItsMouthShapeIsSilent) {
    begin("Blending", EASY);
    Clip& monster = scene().child("monster");
    for (const auto& [word, units] : phonics::initPhonemes())
        for (const std::string& unit : units) {
            monster.gotoAndStop(unit);
            const int frames = monster.frameOf(unit + "_f") - monster.currentFrame();
            // At 12 frames a second, a run of 6 frames leaves 500 ms, and the sound must be
            // shorter.
            ASSERT_LT(mixer().sound("monster_" + unit).length(), frames * 1000 / 12.0) << unit;
        }
    EXPECT_EQ(monsterSaid(), "");
}

TEST_F(Blending, NothingAnswersUntilTheWordHasBeenSaidAndARepeatSaysItAgain) {
    for (const int level : {EASY, MEDIUM, HARD}) {
        begin("Blending", level);
        child().waitUntil([&] { return !monsterSaid().empty(); });
        child().tap(scene().child(level == HARD ? "creature0.tile0" : "creature0.item0"));
        EXPECT_EQ(app().playRes, app().undecided);
        // Lets the rest of the word be said, since the wait above ended at its first unit.
        child().wait(60);
        const std::string word = monsterSaid();
        turn().repeat();
        child().wait(120);
        EXPECT_EQ(monsterSaid(), word + word);
    }
}

TEST_F(Blending, AnAnswerCutsARepeatShortAndTheWordStaysOnTheTileThatIsEaten) {
    begin("Blending", HARD);
    child().wait(120);
    const std::string word = monsterSaid();
    turn().repeat();
    // The repeat is now under way: for "cat" the string might be "catc", and it must still be so
    // at the end.
    child().waitUntil([&] { return monsterSaid() != word; });
    const std::string said = monsterSaid();
    child().tap(
        scene().child(players::readingOf(scene().child("creature0")) == word ? "creature0.tile0" : "creature1.tile0"));
    child().waitUntil([&] { return scene().find("monster.board") != nullptr; });
    EXPECT_EQ(players::readingOf(scene().child("monster.board")), word);
    runOut();
    EXPECT_EQ(monsterSaid(), said);
    EXPECT_EQ(turn().outcome(), players::Outcome::Right);
}

} // namespace
} // namespace com::games
