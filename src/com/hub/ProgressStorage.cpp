#include "com/app/SaveControl.h"
#include "com/hub/Progress.h"

#include <algorithm>

namespace com::hub {
namespace {

using app::SaveControl;
using StoredStickers = std::vector<std::pair<int, bool>>;

/// Far beyond any real count, and far enough below the largest `int` for counting to go on.
constexpr int largestCount = 1'000'000'000;

bool isCount(int value) {
    return value >= 0 && value <= largestCount;
}

template <class T>
void read(std::string_view key, T& field) {
    field = SaveControl::load<T>(key).value_or(field);
}

void readCount(std::string_view key, int& field) {
    if (const auto stored = SaveControl::load<int>(key); stored && isCount(*stored)) field = *stored;
}

/// The stored list's elements that can be read, each in its place: one spoilt element loses nothing else.
template <class Entry>
std::vector<std::optional<Entry>> elementsOf(std::string_view key) {
    return SaveControl::loadEach<Entry>(key).value_or(std::vector<std::optional<Entry>>{});
}

/// Entries that the stored list lacks, or that cannot be used, stay as they are.
template <class List, class Entry = typename List::value_type>
void readList(std::string_view key, List& field, bool (*usable)(Entry) = nullptr) {
    const auto stored = elementsOf<Entry>(key);
    for (std::size_t i = 0; i < std::min(stored.size(), field.size()); ++i)
        if (stored[i] && (!usable || usable(*stored[i]))) field[i] = *stored[i];
}

/// The names that can be read, in their order; a key that holds no list leaves the field as it is.
void readNames(std::string_view key, std::vector<std::string>& field) {
    const auto stored = SaveControl::loadEach<std::string>(key);
    if (!stored) return;
    field.clear();
    for (const auto& name : *stored)
        if (name) field.push_back(*name);
}

// The count kept under "stickersBought" is always this list's length, so it is not read.
void readStickers(Progress& progress) {
    for (const auto& sticker : elementsOf<std::pair<int, bool>>("stickersUnlocked")) {
        if (!sticker) continue;
        const auto [number, isNew] = *sticker;
        if (number >= 0 && number < stickerCount && !progress.ownsSticker(number))
            progress.stickersUnlocked.push_back({number, isNew});
    }
}

void mendContradictions(Progress& progress) {
    if (progress.wallet() < 0) progress.starsSpent = 0;
    progress.levelsBought = std::min(progress.levelsBought, lockedNum);
    if (std::ranges::count(progress.subjectsOn, true) == 0) progress.subjectsOn.fill(true);
    for (const LevelEntry& row : progress.tempLocked()) std::erase(progress.levelsDisabled, row.gameName);
    progress.keepEnoughGamesOn();
}

template <class T, std::size_t size>
std::vector<T> listOf(const std::array<T, size>& values) {
    return std::vector<T>(values.begin(), values.end());
}

} // namespace

Progress Progress::load() {
    Progress progress;
    read("category", progress.category);
    read("timed", progress.timed);
    read("muted", progress.muted);
    readList(
        "difficultyProgression", progress.difficultyProgression,
        +[](int stars) { return stars == -1 || isCount(stars); });
    readNames("disabledLevels", progress.levelsDisabled);
    readCount("bestScore", progress.best);
    readCount("totalScore", progress.total);
    readCount("spentScore", progress.starsSpent);
    readCount("levelsBought", progress.levelsBought);
    readNames("levelsPlayed", progress.levelsPlayed);
    readList("playCount", progress.playCount, isCount);
    readStickers(progress);
    readList("achievementsUnlocked", progress.achievementsUnlocked);
    readList("subjectsOn", progress.subjectsOn);
    mendContradictions(progress);
    return progress;
}

void Progress::saveData() const {
    StoredStickers stickers;
    for (const auto& [number, isNew] : stickersUnlocked) stickers.emplace_back(number, isNew);

    SaveControl::Batch batch;
    batch.save("category", category);
    batch.save("timed", timed);
    batch.save("muted", muted);
    batch.save("difficultyProgression", listOf(difficultyProgression));
    batch.save("disabledLevels", levelsDisabled);
    batch.save("bestScore", best);
    batch.save("totalScore", total);
    batch.save("stickersUnlocked", stickers);
    batch.save("spentScore", starsSpent);
    batch.save("stickersBought", stickersBought());
    batch.save("levelsBought", levelsBought);
    batch.save("levelsPlayed", levelsPlayed);
    batch.save("playCount", playCount);
    batch.save("subjectsOn", listOf(subjectsOn));
    batch.save("achievementsUnlocked", listOf(achievementsUnlocked));
}

} // namespace com::hub
