/*
 * Works out what the child owns and may play, and keeps the counts behind those answers. Which
 * activities are locked is not stored: it is what remains of a fixed order after the first
 * levelsBought rows. Activities are matched by name, but playCount goes by position in the table,
 * so reordering the table would give saved counts to other activities.
 */
#include "com/hub/Progress.h"

#include <algorithm>

namespace com::hub {
namespace {

bool lists(std::span<const LevelEntry> rows, const LevelEntry& row) {
    return std::ranges::count(rows, row.gameName, &LevelEntry::gameName) > 0;
}

// A name that is not in the table gives the table's size, at which playCount.at throws.
std::size_t positionOf(const LevelEntry& row) {
    return std::ranges::find(levels(), row.gameName, &LevelEntry::gameName) - levels().begin();
}

} // namespace

void Progress::reset() {
    *this = Progress{.subjectsOn = subjectsOn};
}

bool Progress::ownsSticker(int number) const {
    return std::ranges::count(stickersUnlocked, number, &OwnedSticker::number) > 0;
}

std::vector<int> Progress::stickersAvailable() const {
    std::vector<int> numbers;
    for (int number = 0; number < stickerCount; ++number)
        if (!ownsSticker(number)) numbers.push_back(number);
    return numbers;
}

std::span<const LevelEntry> Progress::tempLocked() const {
    return levelsLocked().subspan(std::clamp(levelsBought, 0, lockedNum));
}

bool Progress::isLocked(const LevelEntry& row) const {
    return lists(tempLocked(), row);
}

bool Progress::isDisabled(const LevelEntry& row) const {
    return std::ranges::count(levelsDisabled, row.gameName) > 0;
}

GameTotal Progress::getGameTotal() const {
    GameTotal games;
    for (const LevelEntry& row : levels()) {
        if (!subjectOn(row)) continue;
        ++games.levelTotal;
        // A row that is both locked and disabled is counted in both totals, and so taken off twice
        // by playable.
        games.lockedTotal += isLocked(row);
        games.disabledTotal += isDisabled(row);
    }
    return games;
}

void Progress::keepEnoughGamesOn() {
    for (const LevelEntry& row : levels()) {
        // Counted afresh for each row, so that it stops as soon as three are playable and leaves
        // the later ones off.
        if (getGameTotal().playable() >= fewestGamesOn) return;
        if (subjectOn(row)) std::erase(levelsDisabled, row.gameName);
    }
}

int Progress::rightAnswers(const LevelEntry& row) const {
    return playCount.at(positionOf(row));
}

void Progress::notePlayed(const LevelEntry& row) {
    if (std::ranges::count(levelsPlayed, row.gameName) == 0) levelsPlayed.emplace_back(row.gameName);
}

void Progress::addStar(const LevelEntry& row, int runStars) {
    ++total;
    best = std::max(best, runStars);
    ++playCount.at(positionOf(row));
}

void Progress::capScores() {
    best = std::min(best, maxScore);
    // The spent stars stay and the total gives way: with 300 spent and a total of 1400, the total
    // becomes 1299 and the wallet 999.
    if (wallet() > maxScore) total = maxScore + starsSpent;
}

} // namespace com::hub
