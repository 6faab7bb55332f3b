#pragma once

#include "com/games/Activity.h"
#include "com/ui/elements/CustomClickable.h"

namespace com::games {

/// Four islands each hold a different number of creatures, and the child taps the one that matches a numeral.
class NUM_IslandNumerals : public Activity {
public:
    static constexpr int islandCount = 4;
    /// The places in a group on the activity's frame 1, and on its frame 2.
    static constexpr int smallGroup = 9;
    static constexpr int largeGroup = 24;
    /// A creature's frame when it is not dancing.
    static constexpr int standingFrame = 10;
    /// The frame on which a numeral display has two digits.
    static constexpr int twoDigitFrame = 10;

    using Counts = std::array<int, islandCount>;

    static Counts drawCounts(int level);

    explicit NUM_IslandNumerals(const Symbol& symbol);

private:
    using CustomClickable = ui::elements::CustomClickable;

    void generateQuestion() override;
    void disableInput() override;

    void populate(int island);
    void islandClick(int island);
    void dance(const Clip& group);

    const std::vector<CustomClickable*> islands_ = series<CustomClickable>("island");
    /// Those of the level's frame.
    std::vector<CustomClickable*> groups_;
    Counts answers_{};
    int correct_ = 0;
    sound::SoundManager soundManager_;
};

} // namespace com::games
