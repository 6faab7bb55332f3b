/*
 * Keeps the range of levels as two numbers, one each for medium and hard: negative for a level
 * left out, zero for the one a run starts on, and positive for the stars that bring it in. Handle
 * positions are worked out from these numbers, and a second copy remembers star counts while their
 * counters are out of use.
 */
#include "com/hub/DifficultyRange.h"

#include "com/hub/Progress.h"

#include <algorithm>

namespace com::hub {
namespace {

constexpr int never = -1;
constexpr int fromTheStart = 0;
constexpr int easy = 0;
constexpr int medium = 1;
constexpr int hard = 2;

} // namespace

DifficultyRange::DifficultyRange(const Progression& difficultyProgression)
    : progression_(difficultyProgression), tempProgression_(Progress{}.difficultyProgression) {
    for (int counter : {0, 1})
        if (counterInUse(counter)) tempProgression_[counter] = progression_[counter];
}

bool DifficultyRange::includes(int level) const {
    // Easy has no number of its own: it is in the range when no other level is the starting one.
    if (level == easy) return std::ranges::count(progression_, fromTheStart) == 0;
    return progression_.at(level - 1) > never;
}

int DifficultyRange::stop(int handle) const {
    if (handle == 0) return includes(easy) ? 0 : includes(medium) ? 1 : 2;
    return includes(hard) ? 3 : includes(medium) ? 2 : 1;
}

void DifficultyRange::moveHandle(int handle, int to) {
    // Handles sit at stops and levels lie between them, so stops 1 and 3 enclose levels 1 and 2,
    // giving {0, stars for hard}.
    const int lowest = handle == 0 ? std::clamp(to, 0, stop(1) - 1) : stop(0);
    const int highest = (handle == 1 ? std::clamp(to, stop(0) + 1, lastStop) : stop(1)) - 1;
    // Both counters come into use here, and hard must need more stars than medium: remembered
    // counts of 12 and 10 become 12 and 13.
    if (lowest == easy && highest == hard) tempProgression_[1] = std::max(stars(1), stars(0) + 1);
    for (int level : {medium, hard}) {
        const int counter = level - 1;
        progression_[counter] = level < lowest || level > highest ? never
                                : level == lowest                 ? fromTheStart
                                                                  : stars(counter);
    }
}

void DifficultyRange::increaseStars(int counter) {
    const bool atLimit = counter == 0 ? countersWouldMeet() : stars(1) >= maxScore;
    if (!atLimit) setStars(counter, stars(counter) + 1);
}

void DifficultyRange::decreaseStars(int counter) {
    // A count of zero would mean a starting level, so one is the least.
    const bool atLimit = stars(counter) <= 1 || (counter == 1 && countersWouldMeet());
    if (!atLimit) setStars(counter, stars(counter) - 1);
}

bool DifficultyRange::countersWouldMeet() const {
    return counterInUse(0) && counterInUse(1) && stars(0) + 1 >= stars(1);
}

void DifficultyRange::setStars(int counter, int stars) {
    progression_.at(counter) = tempProgression_.at(counter) = stars;
}

} // namespace com::hub
