#pragma once

#include "com/hub/Levels.h"

#include <string>
#include <vector>

namespace com::hub {

inline constexpr int stickerCount = 100;
inline constexpr int achievementNum = 16;
/// The most that a score's three digits can show.
inline constexpr int maxScore = 999;
/// The menu never lets fewer activities than this be switched on.
inline constexpr int fewestGamesOn = 3;
/// So many right answers earn an activity its star in the games album.
inline constexpr int rightAnswersToMaster = 10;

struct OwnedSticker {
    int number = 0;
    /// Until the child first taps it in the album.
    bool isNew = true;

    bool operator==(const OwnedSticker&) const = default;
};

/// The activities of the subjects that are switched on.
struct GameTotal {
    int levelTotal = 0;
    int lockedTotal = 0;
    int disabledTotal = 0;

    int playable() const { return levelTotal - lockedTotal - disabledTotal; }
};

/// Everything that lasts from one launch to the next: what the child has won, and the settings.
struct Progress {
    /// Saved, and read by nothing.
    int category = 3;
    bool timed = true;
    bool muted = false;
    /// The stars of a run from which its turns are medium, and hard; -1 for never.
    std::array<int, 2> difficultyProgression{15, 30};
    std::vector<std::string> levelsDisabled;
    std::array<bool, 3> subjectsOn{true, true, true};

    /// The most stars in one run.
    int best = 0;
    /// The stars of all runs.
    int total = 0;
    int starsSpent = 0;
    /// How many of `levelsLocked` have been bought or won.
    int levelsBought = 0;
    std::vector<std::string> levelsPlayed;
    /// Right answers, for each row of `levels`.
    std::vector<int> playCount = std::vector<int>(levels().size());
    /// In the order in which they were gained.
    std::vector<OwnedSticker> stickersUnlocked;
    std::array<bool, achievementNum> achievementsUnlocked{};

    bool operator==(const Progress&) const = default;

    /// Reads the store. Whatever is missing or cannot be used takes its default.
    static Progress load();
    /// Writes every key to the store, in one go.
    void saveData() const;
    /// Back to a first launch, but for the choice of subjects.
    void reset();

    int wallet() const { return total - starsSpent; }
    int stickersBought() const { return static_cast<int>(stickersUnlocked.size()); }
    bool ownsSticker(int number) const;
    std::vector<int> stickersAvailable() const;

    /// The rows that are still locked, next to unlock first.
    std::span<const LevelEntry> tempLocked() const;
    bool isLocked(const LevelEntry& row) const;
    bool isDisabled(const LevelEntry& row) const;
    bool subjectOn(const LevelEntry& row) const { return subjectsOn.at(static_cast<std::size_t>(row.subject)); }
    GameTotal getGameTotal() const;
    /// Switches activities back on, in table order, until a run has enough to draw from.
    void keepEnoughGamesOn();

    int rightAnswers(const LevelEntry& row) const;
    void notePlayed(const LevelEntry& row);
    /// A right answer, which has brought its run to `runStars`.
    void addStar(const LevelEntry& row, int runStars);
    /// Drops the stars that the display could not show.
    void capScores();
};

} // namespace com::hub
