#pragma once

#include <array>
#include <span>
#include <string_view>

namespace com::hub {

/// Literacy, numeracy and computing, in the order in which `subjectsOn` is saved.
enum class Subject { LIT, NUM, ICT };

/// One row of the activity table: an activity's name and how the hub treats its turns.
struct LevelEntry {
    /// Also the name of the activity's library symbol, the label of its icon and its key in saved lists.
    std::string_view gameName;
    Subject subject = Subject::LIT;
    /// Countdown seconds at each level; 0 means no countdown.
    std::array<int, 3> timeLimits{};
    bool pausable = false;
    /// The countdown runs only while the activity says that its timer is enabled.
    bool timerNeedsToStop = false;
    bool motionMode = false;
    bool microphoneMode = false;
};

/// Frames a second during a play run.
inline constexpr int playFrameRate = 12;

/// How many of the offered activities start locked.
inline constexpr int lockedNum = 22;

std::span<const LevelEntry> allLevels();

/// The rows that the hub offers: those that need no sensor. Saved progress is indexed by this order.
std::span<const LevelEntry> levels();

/// The offered rows that start locked, in the order in which they unlock.
std::span<const LevelEntry> levelsLocked();

/// Looks among all the rows; null when the activity has none.
const LevelEntry* findLevel(std::string_view gameName);

/// The length of a turn's countdown, or 0 for none. A repeat within a run has less grace the more stars the run has.
int countdownFrames(const LevelEntry& row, int level, int runStars, bool playedInRun);

} // namespace com::hub
