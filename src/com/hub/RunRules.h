#pragma once

#include "com/hub/Progress.h"

#include <optional>

/// The choices of a play run that need no screen.
namespace com::hub {

inline constexpr int fullLives = 5;

/// The level that a run with so many stars has reached, which is never below `atLeast`.
int difficultyFor(const std::array<int, 2>& difficultyProgression, int runStars, int atLeast = 0);

/// Draws a number below `count`: never the same twice running, and never `barred`.
class FreshDraw {
public:
    explicit FreshDraw(int count, int barred = -1) : count_(count), barred_(barred) {}

    int next();

private:
    int count_;
    int barred_;
    int last_ = -1;
};

/// Deals a run's activities, so that each one that is switched on comes once before any comes again.
class ShuffleBag {
public:
    /// Never `prevGame`. The progress must leave at least two activities to play.
    const LevelEntry& draw(const Progress& progress, std::string_view prevGame);

private:
    void regenerateList(const Progress& progress);

    std::vector<const LevelEntry*> currentList_;
};

/// What a bonus balloon carries, by the frame of its `item` that shows it.
enum class Bonus { Life = 1, Sticker = 2, Game = 4 };

/// Usually nothing, and never what the child has no room for.
std::optional<Bonus> drawBonus(const Progress& progress, int lives);

} // namespace com::hub
