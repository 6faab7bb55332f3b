#pragma once

#include <array>

namespace com::hub {

/// The levels that a run uses and the stars at which it steps up, as the settings page edits them. The three levels
/// lie between the four stops of a slider, and the range is those between its two handles.
class DifficultyRange {
public:
    using Progression = std::array<int, 2>;

    static constexpr int lastStop = 3;

    explicit DifficultyRange(const Progression& difficultyProgression);

    const Progression& progression() const { return progression_; }
    bool includes(int level) const;

    /// Handle 0 is on the left and 1 on the right.
    int stop(int handle) const;
    /// A handle goes no further than the end of the slider, or the stop before the other handle.
    void moveHandle(int handle, int stop);

    /// Counter 0 holds the stars for medium and 1 those for hard. One that is not in use remembers its number.
    bool counterInUse(int counter) const { return progression_.at(counter) > 0; }
    int stars(int counter) const { return tempProgression_.at(counter); }
    void increaseStars(int counter);
    void decreaseStars(int counter);

private:
    bool countersWouldMeet() const;
    void setStars(int counter, int stars);

    Progression progression_;
    Progression tempProgression_;
};

} // namespace com::hub
