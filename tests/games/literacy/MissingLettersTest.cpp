/*
 * Tests the game of putting missing letters back into a word. The tile draws are checked directly,
 * over many repeats, and the words and units are checked against the recorded speech. Played turns
 * then follow the instruction and the dragging of tiles between the tray and the places on the
 * placard.
 */
#include "com/games/literacy/LIT_MissingLetters.h"
#include "com/phonics/Words.h"
#include "phonics/Classroom.h"
#include "players/Reading.h"
#include "support/TurnTest.h"

#include <set>

namespace {

using namespace com::games;
using namespace platform;
using com::phonics::Units;
using LetterTilesTest = support::Classroom;
using MissingLettersTest = support::TurnTest;

TEST_F(LetterTilesTest, NoDistractorIsTheMissingUnitEvenAfterALetterGroup) {
    std::set<std::string> offered;
    for (int i = 0; i < 300; ++i) {
        // "chip" has the units "ch", "i" and "p", so index 2 asks for "p", although that is the
        // fourth letter.
        const Units tiles = LIT_MissingLetters::drawTiles("chip", 2, MEDIUM);
        ASSERT_EQ(std::ranges::count(tiles, "p"), 1);
        ASSERT_EQ(std::set(tiles.begin(), tiles.end()).size(), 3U);
        offered.insert(tiles.begin(), tiles.end());
    }
    // All 14 units must have come up, and neither "ch" nor "i" from the word itself may.
    EXPECT_THAT(offered,
                testing::UnorderedElementsAre("t", "a", "p", "n", "m", "s", "d", "g", "o", "c", "k", "e", "u", "r"));
}

TEST_F(LetterTilesTest, TheTilesNeverSpellARudeWord) {
    std::set<Units> rows;
    for (int i = 0; i < 200; ++i) rows.insert(LIT_MissingLetters::drawTiles("mub", 0, HARD));
    // Three different tiles have 6 orders, and one of them is never dealt.
    EXPECT_EQ(rows.size(), 5U);
    EXPECT_FALSE(rows.contains({"b", "u", "m"}));
}

TEST_F(LetterTilesTest, EveryPictureWordAndEachOfItsUnitsCanBeSaid) {
    const auto activity = create<Activity>("MissingLetters");
    com::phonics::PhonicsAudio audio(app);
    for (const auto& [frame, word] : activity->child("objects").labels()) {
        if (word == "m" || word == "set5") continue;
        audio.loadWord(word, audio.NARRATOR, false, true);
        world.step();
        ASSERT_FALSE(world.heard().empty());
        EXPECT_EQ(world.heard().back().words(), word);
        for (const std::string& unit : com::phonics::Words().getPhonemes(word))
            EXPECT_TRUE(mixer().has("narrator_" + unit)) << word;
    }
}

TEST_F(MissingLettersTest, TheInstructionComesOnceOnTheDogsFrame) {
    begin("MissingLetters", HARD);
    child().waitUntil([&] { return child().hasHeard("I38_Instruct1"); });
    EXPECT_EQ(scene().child("dog").currentFrame(), LIT_MissingLetters::instructionFrame);
    child().wait(120);
    EXPECT_EQ(std::ranges::count(child().heard(), "I38_Instruct1", &Sound::name), 1);
}

TEST_F(MissingLettersTest, EqualTilesGoInEitherPlaceAndAFilledPlaceSendsItsOwnUnitBack) {
    std::uint64_t seed = 0;
    // Tries seeds until the word is "bib", which needs two equal tiles.
    do begin("MissingLetters", HARD, ++seed);
    while (scene().child("objects").currentLabel() != "bib");
    child().waitForStart();
    // Takes a tile with this unit from the tray and drops it on the middle of the place.
    const auto carry = [&](const std::string& unit, int place) {
        const auto showsIt = [&](const Clip& tile) { return players::readingOf(tile) == unit; };
        child().drag(child().choose(scene().child("items").series("item"), showsIt),
                     scene().child(numbered("placard.slot", place)).stageBounds().centre());
    };
    carry("b", 2);
    carry("b", 2);
    // The second "b" has pushed the first out of place 2, so the tray holds "b" and "i" again.
    EXPECT_THAT(players::unitsIn(scene().child("items")), testing::UnorderedElementsAre("b", "i"));
    carry("i", 1);
    // Place 0 is still empty, so nothing is judged yet.
    EXPECT_EQ(app().playRes, 0);
    carry("b", 0);
    EXPECT_EQ(app().playRes, app().right);
}

} // namespace
