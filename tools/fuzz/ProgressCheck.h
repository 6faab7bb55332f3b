#pragma once

#include "com/hub/Progress.h"

#include <algorithm>
#include <exception>
#include <set>
#include <string>

namespace fuzz {

/// Loads the progress that the current store holds and says what is wrong with it, or nothing: every value must be
/// one that the app can use, and saving it and loading it again must give it back unchanged.
inline std::string checkSavedProgress() {
    using namespace com::hub;
    try {
        const Progress loaded = Progress::load();
        if (loaded.wallet() < 0 || loaded.best < 0 || loaded.total < 0 || loaded.starsSpent < 0)
            return "a count below zero";
        if (loaded.levelsBought < 0 || loaded.levelsBought > lockedNum) return "more games bought than there are";
        if (loaded.playCount.size() != levels().size() ||
            std::ranges::any_of(loaded.playCount, [](int n) { return n < 0; }))
            return "a play count for each game is missing or below zero";
        std::set<int> stickers;
        for (const OwnedSticker& sticker : loaded.stickersUnlocked)
            if (sticker.number < 0 || sticker.number >= stickerCount || !stickers.insert(sticker.number).second)
                return "a sticker that cannot be owned: " + std::to_string(sticker.number);
        if (std::ranges::none_of(loaded.subjectsOn, std::identity{})) return "every subject is off";
        for (const int stars : loaded.difficultyProgression)
            if (stars < -1) return "a level that starts below zero stars";
        if (loaded.getGameTotal().playable() < std::min<int>(fewestGamesOn, loaded.getGameTotal().levelTotal))
            return "too few games to play";
        loaded.saveData();
        if (!(Progress::load() == loaded)) return "saved progress does not load as it was";
    } catch (const std::exception& error) {
        return std::string("the reader threw: ") + error.what();
    }
    return {};
}

} // namespace fuzz
