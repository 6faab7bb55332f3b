/*
 * Decides how hard a turn is, which activity it plays and whether a balloon brings a bonus.
 * FreshDraw and ShuffleBag draw again until the result is allowed, so they depend on the caller
 * leaving them one.
 */
#include "com/hub/RunRules.h"

#include "com/tools/Tools.h"

#include <algorithm>

namespace com::hub {

using tools::Tools;

int difficultyFor(const std::array<int, 2>& difficultyProgression, int runStars, int atLeast) {
    const auto reached = [runStars](int stars) { return stars > -1 && runStars >= stars; };
    // With 15 and 30, a run of 14 stars gives 0, 15 gives 1 and 30 gives 2.
    const auto [medium, hard] = difficultyProgression;
    return std::max(atLeast, reached(hard) ? 2 : reached(medium) ? 1 : 0);
}

int FreshDraw::next() {
    // At first last_ equals previous, so the loop draws at least once. It needs two numbers to
    // choose from, or three if one of them is barred.
    const int previous = last_;
    while (last_ == previous || last_ == barred_) last_ = Tools::rand(count_);
    return last_;
}

const LevelEntry& ShuffleBag::draw(const Progress& progress, std::string_view prevGame) {
    while (true) {
        if (currentList_.empty()) regenerateList(progress);
        const auto drawn = currentList_.begin() + Tools::rand(static_cast<int>(currentList_.size()));
        const LevelEntry& row = **drawn;
        // It stays in the bag for later. Its own draw took it out, so it can be here only after a
        // refill, along with the others.
        if (row.gameName == prevGame) continue;
        currentList_.erase(drawn);
        if (!progress.isLocked(row) && !progress.isDisabled(row)) return row;
    }
}

void ShuffleBag::regenerateList(const Progress& progress) {
    for (const LevelEntry& row : levels())
        if (progress.subjectOn(row)) currentList_.push_back(&row);
}

std::optional<Bonus> drawBonus(const Progress& progress, int lives) {
    const bool game = Tools::rand(40) == 0 && !progress.tempLocked().empty();
    const bool sticker = Tools::rand(20) == 0 && progress.stickersBought() < stickerCount;
    const bool life = Tools::rand(10) == 0 && lives < fullLives;
    // If several come up at once, the rarest wins.
    if (game) return Bonus::Game;
    if (sticker) return Bonus::Sticker;
    if (life) return Bonus::Life;
    return std::nullopt;
}

} // namespace com::hub
