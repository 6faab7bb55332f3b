/*
 * Checks how text turns into letter clips: Letter picks the glyph frames for one unit, WordBuilder
 * sets a word's units in a row, and SentenceBuilder fills a caption line. All of them take the
 * handwriting settings from the interface they are given, so choose() has to come before the build
 * it should affect. The same letter, row and line are used again within a test, so each build must
 * also clear what the last one left.
 */
#include "art/Vocabulary.h"
#include "com/phonics/PhonemeTable.h"
#include "com/phonics/SentenceBuilder.h"
#include "com/phonics/WordBuilder.h"
#include "phonics/Classroom.h"
#include "players/Reading.h"

#include <set>

namespace {

using namespace platform;
using namespace com::phonics;
using testing::ElementsAre;

class LettersTest : public support::Classroom {
protected:
    std::vector<int> glyphFrames() const {
        std::vector<int> frames;
        for (const Clip* glyph : letter.child("letter").series("letter")) frames.push_back(glyph->currentFrame());
        return frames;
    }

    // Measures from the right edge of one letter to the left edge of the next, rounded to whole
    // units. It stops at the first hidden letter, so slots a shorter text doesn't use are not
    // counted.
    static std::vector<long> gapsIn(const Clip& row) {
        std::vector<long> gaps;
        const auto letters = row.series("letter", 1);
        for (std::size_t i = 1; i < letters.size() && letters[i]->visible(); ++i)
            gaps.push_back(std::lround(letters[i]->bounds().x - letters[i - 1]->bounds().right()));
        return gaps;
    }

    Letter& letter = world.stage().addChild(create<Letter>("Letter"));
    Clip& row = world.stage().addChild(std::make_shared<Clip>());
    // The line carries a marker at (40, 10), and captions are expected to be centred on its x.
    Clip& line =
        world.stage().addChild(Art(Symbol().child("letterPos_mc", art::hitArea(2, 2), at(40, 10))).createClip());
};

TEST_F(LettersTest, EveryFormOfEveryUnitIsDrawnAndDiffersFromItsOtherForms) {
    // These two, and q below, are added by hand to the units that the word table supplies.
    // Duplicates merge in the set, so the count of 58 notices any unit gained or lost.
    std::set<std::string> units{"oo", "th"};
    for (const auto& [word, itsUnits] : initPhonemes()) units.insert(itsUnits.begin(), itsUnits.end());
    units.insert("q");
    ASSERT_EQ(units.size(), 58U);

    for (const std::string& unit : units) {
        std::set<std::uint64_t> forms;
        for (const int style : {Settings::PRINT, Settings::PRECURSIVE, Settings::CURSIVE}) {
            choose(style);
            letter.setLetter(unit, app);
            ASSERT_EQ(letter.child("letter").currentLabel(), unit);
            // Cursive draws a unit as one joined glyph. The other hands use one glyph for each
            // character left after the type is removed, so oo_long has two.
            EXPECT_EQ(glyphFrames().size(), style == Settings::CURSIVE ? 1 : removePhonemeType(unit).size()) << unit;
            Clip& glyph = letter.child("letter.letter0");
            for (int frame = 1; frame <= glyph.totalFrames(); ++frame) {
                glyph.gotoAndStop(frame);
                EXPECT_GT(glyph.height(), 28) << unit;
                // The set is shared by the three hands, so a form that repeats a drawing from
                // another hand fails here just as one repeated within its own hand does.
                EXPECT_TRUE(forms.insert(glyph.children().at(0)->drawing()->identity()).second) << unit;
            }
        }
    }
}

// Capitals come from the flag, not from the text: "T" without it gives frame 1, and "sh" with it
// raises just the first letter. A variant counts only in its own hand, so print ignores the choice
// for k. In precursive, variant 2 of k uses frame 3, or 4 as a capital, and the unknown variant 3
// falls back to 1. A unit that can't be drawn gives no glyphs.
TEST_F(LettersTest, SettingsAndCapitalsChooseTheGlyphs) {
    const struct {
        int style, variantId, variant;
        std::string unit;
        bool upperCase;
        std::vector<int> frames;
    } cases[] = {
        {Settings::PRINT, Settings::PRE_K, 0, "T", false, {1}},
        {Settings::PRINT, Settings::PRE_K, 0, "sh", true, {2, 1}},
        {Settings::PRINT, Settings::PRE_K, 1, "k", false, {1}},
        {Settings::PRECURSIVE, Settings::PRE_K, 2, "ck", false, {1, 3}},
        {Settings::PRECURSIVE, Settings::PRE_K, 2, "k", true, {4}},
        {Settings::PRECURSIVE, Settings::PRE_K, 3, "k", false, {1}},
        {Settings::PRECURSIVE, Settings::PRE_O, 1, "oo_long", false, {2, 2}},
        {Settings::PRECURSIVE, Settings::CURSIVE_B, 1, "b", false, {1}},
        {Settings::CURSIVE, Settings::CURSIVE_B, 1, "b", false, {2}},
        {Settings::CURSIVE, Settings::CURSIVE_G, 1, "ng", false, {2}},
        {Settings::CURSIVE, Settings::CURSIVE_W, 1, "ow", true, {2}},
        {Settings::CURSIVE, Settings::CURSIVE_W, 1, "sh", true, {1}},
        {Settings::CURSIVE, Settings::CURSIVE_W, 1, "ch", true, {2}},
        {Settings::PRINT, Settings::PRE_K, 0, "?", false, {}},
    };
    for (const auto& each : cases) {
        choose(each.style, each.variantId, each.variant);
        // Each case starts from a full stop, so setLetter() has to replace it completely.
        letter.setFullStop();
        letter.setLetter(each.unit, app, each.upperCase);
        world.step();
        EXPECT_EQ(letter.currentFrame(), each.style + 1);
        EXPECT_EQ(glyphFrames(), each.frames) << each.unit;
    }
}

TEST_F(LettersTest, AWordIsEvenlySpacedAndCentredInEveryHand) {
    for (const int style : {Settings::PRINT, Settings::PRECURSIVE, Settings::CURSIVE}) {
        choose(style);
        WordBuilder::build("boot", row, app);
        // The word is split by sound: oo is one unit, and its label shows that the long kind was
        // chosen. Since the row is reused, letters left from the previous hand would show up here
        // too.
        EXPECT_THAT(players::unitsIn(row), ElementsAre("b", "oo", "t"));
        EXPECT_EQ(row.child("letter2.letter").currentLabel(), "oo_long");
        EXPECT_THAT(gapsIn(row), ElementsAre(5, 5));
        EXPECT_NEAR(row.bounds().centre().x, -1, 1e-6);
        EXPECT_EQ(row.child("letter3").y(), 3);
        EXPECT_EQ(row.child("letter3").scaleX(), 1);
    }
    WordBuilder::build("", row, app);
    EXPECT_TRUE(row.children().empty());
}

TEST_F(LettersTest, AWordShrinksToItsBox) {
    WordBuilder::build("farmyard", row, app, 120);
    EXPECT_NEAR(row.width(), 120, 1e-6);
    // With a width and a height given, the tighter one decides. Letters 10 high make the word
    // narrower than 100, well inside 120, and it must still be centred.
    WordBuilder::build("farmyard", row, app, 120, 10);
    EXPECT_LT(row.width(), 100);
    EXPECT_NEAR(row.child("letter1").height(), 10, 0.6);
    EXPECT_NEAR(row.bounds().centre().x, -1, 1e-6);
}

TEST_F(LettersTest, OnlyASentenceHasACapitalAndAFullStop) {
    SentenceBuilder::build("The cat sat.", line, app);
    EXPECT_EQ(players::readingOf(line), "the cat sat.");
    // Ten signs, the full stop included, leave nine gaps: 5 between letters and 35 where a space
    // stood.
    EXPECT_THAT(gapsIn(line), ElementsAre(5, 5, 35, 5, 5, 35, 5, 5, 5));
    EXPECT_EQ(line.child("letter1.letter.letter0").currentFrame(), 2);
    EXPECT_NEAR(line.localBounds().centre().x, 40, 1e-6);

    // The stop is inside the text and not at its end, so this is a caption and not a sentence: the
    // stop is dropped and the first letter stays small. With several words, letters stand singly,
    // so neither oo nor ch is joined.
    SentenceBuilder::build("Moon. Chip", line, app);
    EXPECT_THAT(players::unitsIn(line), ElementsAre("m", "o", "o", "n", "c", "h", "i", "p"));
    EXPECT_THAT(gapsIn(line), ElementsAre(5, 5, 5, 35, 5, 5, 5));
    EXPECT_EQ(line.child("letter1.letter.letter0").currentFrame(), 1);

    // A word on its own is split into units again, so the second slot holds the pair.
    SentenceBuilder::build("moon", line, app);
    EXPECT_EQ(line.child("letter2.letter").currentLabel(), "oo");
}

TEST_F(LettersTest, ALongCaptionShrinksAndEndsAtTheHundredthSlot) {
    // The line has 100 slots, so the last 20 letters are left out, and the rest are scaled down to
    // a width of 500.
    SentenceBuilder::build(std::string(120, 'm'), line, app);
    EXPECT_EQ(line.series("letter", 1).size(), 100U);
    EXPECT_NEAR(line.width(), 500, 1e-6);
    // The line is the same clip, so the scale from the long caption has to be undone.
    SentenceBuilder::build("a cat", line, app);
    EXPECT_EQ(line.scaleX(), 1);

    choose(Settings::CURSIVE);
    // Height is held as well as width: the tall f and the hanging g of the cursive hand must fit
    // into 65.
    SentenceBuilder::build("fig", line, app);
    EXPECT_NEAR(line.height(), 65, 1e-6);
}

} // namespace
