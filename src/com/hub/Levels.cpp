/*
 * Holds the fixed table of activities and answers questions about it. `levels` filters the table
 * once into a list of its own, `levelsLocked` is a view of that list's end, and `findLevel`
 * searches the unfiltered table. `countdownFrames` turns a row's seconds into the frames of one
 * turn.
 */
#include "com/hub/Levels.h"

#include <algorithm>
#include <vector>

namespace com::hub {
namespace {

using enum Subject;

// Each flag is one bit, so that a row can join several with `|`.
enum Flag : unsigned { Pausable = 1, StopsTimer = 2, Motion = 4, Microphone = 8 };

// Spreads the flags over the entry's bools: `Pausable | Motion` is 5, which sets `pausable` and
// `motionMode` and leaves the other two false.
constexpr LevelEntry row(std::string_view gameName, Subject subject, std::array<int, 3> seconds, unsigned flags = 0) {
    const auto has = [flags](Flag flag) { return (flags & flag) != 0; };
    return {gameName, subject, seconds, has(Pausable), has(StopsTimer), has(Motion), has(Microphone)};
}

// Saved play counts and purchases go by position, so rows must not be moved or inserted.
constexpr LevelEntry table[] = {
    row("WakeDog", ICT, {12, 12, 12}, Microphone),
    row("Windmill", ICT, {12, 12, 12}, Microphone),
    row("Balancing", ICT, {8, 12, 16}, Pausable | Motion),
    row("Rotating", ICT, {10, 13, 17}, Pausable | Motion),
    row("ShakingMonsters", ICT, {7, 8, 9}, Pausable | Motion),
    row("Tilting", ICT, {7, 11, 15}, Pausable | Motion),
    row("CarTilting", ICT, {10, 15, 12}, Pausable | Motion),
    row("CarTilting2", ICT, {0, 0, 0}, Pausable | Motion),
    row("MazeTilting", ICT, {18, 15, 20}, Pausable | Motion),
    row("LetterBits", LIT, {4, 4, 4}),
    row("LetterWrecker", LIT, {3, 3, 3}),
    row("PopTheBalloons", LIT, {3, 3, 3}),
    row("ReadFeed", LIT, {3, 3, 3}),
    row("BorD", LIT, {3, 4, 7}),
    row("OrderLetters", LIT, {6, 9, 12}),
    row("AlliterationRobot", LIT, {10, 10, 10}),
    row("BalancingStacks", NUM, {3, 4, 6}),
    row("FeedPurples", NUM, {3, 4, 6}),
    row("IslandNumerals", NUM, {3, 4, 12}),
    row("NumeralBubbles", NUM, {3, 3, 3}),
    row("WormsEqual", NUM, {6, 9, 12}),
    row("BalloonTree", NUM, {10, 15, 15}),
    row("EqualDucks", NUM, {0, 0, 0}, Pausable),
    row("ColourShowers", ICT, {3, 3, 3}),
    row("HeadsUp", ICT, {3, 3, 3}),
    row("OrderSize", ICT, {6, 9, 12}),
    row("ShapeCannon", ICT, {3, 3, 3}),
    row("MatchingMen", ICT, {3, 3, 3}, StopsTimer),
    row("SaveTheBirds", ICT, {0, 0, 0}, Pausable),
    row("ElephantShooting", NUM, {3, 3, 3}),
    row("TimeOrdering", ICT, {6, 9, 12}),
    row("TidyUpNumbers", NUM, {4, 5, 8}),
    row("DiggingInstructions", ICT, {3, 4, 6}),
    row("HowManyAtHome", NUM, {7, 7, 7}, Pausable | StopsTimer),
    row("MatchTheCaption", LIT, {4, 5, 6}),
    row("WindowWiping", ICT, {8, 9, 10}),
    row("WormsTotal", NUM, {3, 6, 9}),
    row("CatSplat", ICT, {25, 20, 15}),
    row("NudgeRhyming", LIT, {12, 12, 12}, StopsTimer),
    row("SlidePicture", ICT, {3, 5, 7}),
    row("ThrowingPies", ICT, {16, 15, 14}),
    row("PileEstimate", NUM, {3, 4, 5}, Pausable | StopsTimer),
    row("Seasons", ICT, {6, 9, 9}, StopsTimer),
    row("RepeatRhythm", ICT, {10, 10, 10}, Pausable | StopsTimer),
    row("FeedPurples2", NUM, {4, 5, 7}),
    row("OrderHeight", ICT, {6, 9, 12}),
    row("TidyUpShapes", NUM, {4, 4, 4}),
    row("AdjectiveBirds", LIT, {6, 7, 8}),
    row("DogDrop", ICT, {5, 7, 9}),
    row("BottleTunes", ICT, {12, 14, 16}, Pausable | StopsTimer),
    row("FlappyParrot", ICT, {0, 0, 0}, Pausable),
};

// At `playFrameRate` this is nearly 21 seconds on top of the row's own limit.
constexpr int graceFrames = 250;

} // namespace

std::span<const LevelEntry> allLevels() {
    return table;
}

// Built on the first call and never changed, so spans and row pointers taken from it stay good
// until the program ends. The rows are copies: the same activity has another address here than in
// `allLevels` or `findLevel`, so compare names, not pointers. The nine sensor rows open the table,
// so `LetterBits` is at 0 here and at 9 there.
std::span<const LevelEntry> levels() {
    static const std::vector<LevelEntry> offered = [] {
        std::vector<LevelEntry> rows(std::begin(table), std::end(table));
        std::erase_if(rows, [](const LevelEntry& entry) { return entry.motionMode || entry.microphoneMode; });
        return rows;
    }();
    return offered;
}

// Counts from the end of the offered rows: of 42, the last 22 begin at index 20,
// `ElephantShooting`, and run to `FlappyParrot`. A row added to the end of the table would move
// this window along by one.
std::span<const LevelEntry> levelsLocked() {
    return levels().last(lockedNum);
}

const LevelEntry* findLevel(std::string_view gameName) {
    const auto found = std::ranges::find(table, gameName, &LevelEntry::gameName);
    return found == std::end(table) ? nullptr : found;
}

int countdownFrames(const LevelEntry& row, int level, int runStars, bool playedInRun) {
    // `at` throws for a level outside 0 to 2.
    const int allowed = playFrameRate * row.timeLimits.at(level);
    // Must come before the grace is added, or an activity without a countdown would get one of 250
    // frames.
    if (allowed == 0) return 0;
    // Two and a half frames for each star, rounded up: 3 stars cost 8. With 4 seconds allowed, a
    // first turn lasts 48 + 250 = 298 frames, and a repeat at 10 stars 48 + 225 = 273. From 100
    // stars the grace is gone.
    const int graceLost = playedInRun ? (5 * runStars + 1) / 2 : 0;
    return allowed + std::max(0, graceFrames - graceLost);
}

} // namespace com::hub
