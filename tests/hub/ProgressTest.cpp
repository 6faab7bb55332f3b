/*
 * Checks how progress is saved and loaded, and the rules that pick activities, levels, countdowns
 * and balloon prizes. The rule tests call the functions directly with made-up progress. The saving
 * tests write JSON into a scratch folder, load it through a Simulation that uses this folder as
 * its store, and compare whole Progress values, so a change to one key shows up if it disturbs
 * another.
 */
#include "com/app/SaveControl.h"
#include "com/hub/RunRules.h"
#include "support/App.h"

#include <set>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

using namespace com::hub;
using namespace testing;

class SavedProgress : public Test {
protected:
    Progress load(const std::string& json) {
        folder.write(file, json);
        return load();
    }
    // The Simulation supplies the store, so it must exist before the load. It ends with the call,
    // and the next load reads the folder again.
    Progress load() {
        const players::Simulation world({.storeFolder = folder.path()});
        return Progress::load();
    }

    const std::string file = "CorvaldineMobile.json";
    support::ScratchFolder folder;
};

// Buying moves the front of the locked rows along: MatchTheCaption is next after 5 games,
// FlappyParrot after 21.
TEST(Levels, OffersTheRowsThatNeedNoSensorAndLocksTheLast) {
    ASSERT_EQ(levels().size(), 42U);
    EXPECT_EQ(levels().front().gameName, "LetterBits");
    EXPECT_EQ(Progress{}.tempLocked().front().gameName, "ElephantShooting");
    EXPECT_EQ(Progress{.levelsBought = 5}.tempLocked().front().gameName, "MatchTheCaption");
    EXPECT_EQ(Progress{.levelsBought = 21}.tempLocked().front().gameName, "FlappyParrot");
}

TEST(Levels, OnlyARepeatLosesGrace) {
    const LevelEntry& row = *findLevel("BorD");
    EXPECT_EQ(countdownFrames(row, 1, 120, false), 298);
    // On a repeat the third argument costs two and a half frames apiece, rounded up: 10 takes 25
    // from 298, and 1 takes 3 from 334. 120 would take 300 but takes 250, which leaves 48.
    EXPECT_EQ(countdownFrames(row, 1, 10, true), 273);
    EXPECT_EQ(countdownFrames(row, 2, 1, true), 331);
    EXPECT_EQ(countdownFrames(row, 1, 120, true), 48);
    EXPECT_EQ(countdownFrames(*findLevel("EqualDucks"), 0, 0, false), 0);
}

// The two numbers are the stars needed for levels 1 and 2. With {15, 30}, 14 stars give level 0
// and 15 give level 1. A 0 grants its level from the start and -1 never does. The album turn is a
// lower bound: 1 star in album turn 1 still gives level 1.
TEST(RunRules, StarsRaiseTheLevelAndNeverLowerAnAlbumTurn) {
    const struct {
        std::array<int, 2> progression;
        int stars, albumTurn, level;
    } cases[] = {{{15, 30}, 14, 0, 0}, {{15, 30}, 15, 0, 1}, {{15, 30}, 30, 0, 2}, {{-1, -1}, 99, 0, 0},
                 {{0, -1}, 0, 0, 1},   {{-1, 0}, 0, 0, 2},   {{15, 30}, 1, 1, 1},  {{0, -1}, 2, 2, 2}};
    for (const auto& [progression, stars, albumTurn, level] : cases)
        EXPECT_EQ(difficultyFor(progression, stars, albumTurn), level) << PrintToString(progression) << " at " << stars;
}

TEST(RunRules, TheBagDealsEveryPlayableActivityOnceARoundAndNoneTwiceRunning) {
    const players::Simulation world;
    // Leaves exactly four playable activities. Six games bought takes in MatchTheCaption, the
    // first one locked when only five are.
    const Progress progress{.levelsDisabled = {"BorD", "ReadFeed", "LetterBits", "OrderLetters"},
                            .subjectsOn = {true, false, false},
                            .levelsBought = 6};
    ShuffleBag bag;
    // Counts as just played, so the first draw has to pass it over and yet deal it later in the
    // same round.
    std::string_view last = "LetterWrecker";
    for (int round = 0; round < 100; ++round) {
        std::vector<std::string_view> dealt;
        while (dealt.size() < 4) {
            dealt.push_back(bag.draw(progress, last).gameName);
            ASSERT_NE(dealt.back(), last);
            last = dealt.back();
        }
        ASSERT_THAT(dealt,
                    UnorderedElementsAre("LetterWrecker", "PopTheBalloons", "AlliterationRobot", "MatchTheCaption"));
    }
}

TEST(RunRules, ABalloonNeverCarriesWhatThereIsNoRoomFor) {
    const players::Simulation world;
    const auto bonuses = [](const Progress& progress, int lives) {
        std::set<Bonus> drawn;
        // A thousand draws make it very unlikely that a possible prize is missed. The set sorts
        // them, so the expected lists follow the order of the enum.
        for (int i = 0; i < 1000; ++i)
            if (const auto bonus = drawBonus(progress, lives)) drawn.insert(*bonus);
        return drawn;
    };
    const Progress complete{.levelsBought = lockedNum, .stickersUnlocked = std::vector<OwnedSticker>(stickerCount)};
    EXPECT_THAT(bonuses({}, fullLives), ElementsAre(Bonus::Sticker, Bonus::Game));
    EXPECT_THAT(bonuses(complete, 4), ElementsAre(Bonus::Life));
}

TEST_F(SavedProgress, EveryKeyIsReadUnderItsNameAndSurvivesASave) {
    Progress expected{.category = 1,
                      .timed = false,
                      .muted = true,
                      .difficultyProgression = {0, -1},
                      .levelsDisabled = {"BorD"},
                      .subjectsOn = {true, false, true},
                      .best = 7,
                      .total = 40,
                      .starsSpent = 13,
                      .levelsBought = 1,
                      .levelsPlayed = {"HeadsUp"},
                      .stickersUnlocked = {{99, true}, {4, false}},
                      .achievementsUnlocked = {false, true}};
    expected.playCount[1] = 6;
    EXPECT_EQ(load(R"({"category": 1, "timed": false, "muted": true, "difficultyProgression": [0, -1],
        "disabledLevels": ["BorD"], "bestScore": 7, "totalScore": 40, "spentScore": 13, "stickersBought": 2,
        "levelsBought": 1, "levelsPlayed": ["HeadsUp"], "playCount": [0, 6], "achievementsUnlocked": [false, true],
        "stickersUnlocked": [[99, true], [4, false]], "subjectsOn": [true, false, true]})"),
              expected);

    // Empties the file first, so that the final load can find only what saveData wrote.
    folder.write(file, "{}");
    {
        const players::Simulation world({.storeFolder = folder.path()});
        expected.saveData();
        // Progress is given no such number above; it follows from the two stickers in the list.
        EXPECT_EQ(com::app::SaveControl::load<int>("stickersBought"), 2);
        // Saves a single key with the best score raised from 7 to 8. The load below must see the 8
        // with all other keys intact.
        com::app::SaveControl::save("bestScore", ++expected.best);
    }
    EXPECT_EQ(load(), expected);
}

TEST_F(SavedProgress, ASaveReplacesTheFileOnce) {
    const players::Simulation world({.storeFolder = folder.path()});
    // Without blocking, a save that renames nothing makes the read fail instead of hanging the
    // test.
    const int watcher = inotify_init1(IN_NONBLOCK);
    // Equal events that follow one another are merged, so both halves of each renaming are asked for.
    ASSERT_GE(inotify_add_watch(watcher, std::string(folder.path()).c_str(), IN_MOVE), 0);
    Progress{.total = 9, .starsSpent = 3, .stickersUnlocked = {{7}}}.saveData();

    std::string events(4096, '\0');
    // A failed read returns -1, which becomes an empty string here and fails the check below.
    events.resize(std::max<ssize_t>(0, read(watcher, events.data(), events.size())));
    close(watcher);
    // The kernel ends names with a null. Including it keeps a longer name that merely begins the
    // same way from matching.
    const std::string name = file + '\0';
    ASSERT_THAT(events, HasSubstr(name));
    // First and last match are the same one, so the file was moved into place exactly once.
    EXPECT_EQ(events.find(name), events.rfind(name));
}

TEST_F(SavedProgress, WhatCannotBeUsedTakesItsDefaultAndTheRestIsKept) {
    // Only the keys under test are listed. Spending 121 of 120 stars is refused, as are three
    // subjects all switched off. Stickers 100 and -1 are out of range, and the second entry for 5
    // gives way to the first. Of the seven disabled games in the last case the first four are
    // kept.
    const std::pair<const char*, Progress> cases[] = {
        {R"("timed": null, "bestScore": "many", "playCount": {}, "levelsPlayed": 3)", {}},
        {R"("bestScore": -4, "spentScore": 121, "levelsBought": -1, "playCount": [-2])", {}},
        {R"("subjectsOn": [false, false, false], "difficultyProgression": [-7], "stickersBought": 100)", {}},
        {R"("subjectsOn": [false], "difficultyProgression": [3])",
         {.difficultyProgression = {3, 30}, .subjectsOn = {false, true, true}}},
        {R"("stickersUnlocked": [[100, true], [5, false], [-1, true], [5, true]])", {.stickersUnlocked = {{5, false}}}},
        {R"("levelsBought": 25)", {.levelsBought = 22}},
        // A spoilt element costs that element alone, and a later version's longer pair keeps its first two values.
        {R"("stickersUnlocked": [[5, false], [6, true, 1], "x", [7, true]], "disabledLevels": ["BorD", 4],
            "playCount": [1, "two", 3], "achievementsUnlocked": [null, true])",
         [] {
             Progress kept{.levelsDisabled = {"BorD"}, .stickersUnlocked = {{5, false}, {6, true}, {7, true}}};
             kept.playCount[0] = 1;
             kept.playCount[2] = 3;
             kept.achievementsUnlocked[1] = true;
             return kept;
         }()},
        {R"("subjectsOn": [false, true, false], "disabledLevels": ["EqualDucks", "BalloonTree", "WormsEqual",
            "NumeralBubbles", "IslandNumerals", "FeedPurples", "WormsTotal"])",
         {.levelsDisabled = {"EqualDucks", "BalloonTree", "WormsEqual", "NumeralBubbles"},
          .subjectsOn = {false, true, false}}},
    };
    for (auto [keys, expected] : cases) {
        // Each case also carries a good total of 120, which must survive whatever is wrong beside
        // it.
        expected.total = 120;
        EXPECT_EQ(load(std::string(R"({"totalScore": 120, )") + keys + '}'), expected) << keys;
    }
}

} // namespace
