#pragma once

#include "com/common/Flight3Clip.h"
#include "com/games/Activity.h"
#include "com/ui/elements/CustomElement.h"

#include <deque>

namespace com::games {

/// Worms are shared unequally between two buckets. The child taps them to make them hop across, and presses Go when
/// both buckets hold the same number.
class NUM_WormsEqual : public Activity {
public:
    static constexpr int slotCount = 20;
    static constexpr int idlePoses = 2;
    static constexpr int celebrationPoses = 4;
    /// Where those poses begin in a resting clip, at the left bucket and at the right.
    static constexpr std::array idleFrame{11, 1};
    static constexpr std::array celebrationFrame{26, 21};

    /// The number of worms in the left bucket and in the right.
    static std::array<int, 2> drawShares(int level);

    explicit NUM_WormsEqual(const Symbol& symbol);

private:
    void generateQuestion() override;
    void update() override;
    void disableInput() override;
    /// A worm still in the air would splash down under the closing cover, after every sound has been stopped.
    void cleanUp() override { sounds_.kill(); }

    void showPose(int slot, int pose);
    void fidget();
    void celebrate();
    int restingAt(int side) const;
    void doneClick();

    sound::SoundManager sounds_;
    const std::array<std::vector<tools::CustomMovieClip*>, 2> resting_{series<tools::CustomMovieClip>("left"),
                                                                       series<tools::CustomMovieClip>("right")};
    ui::elements::CustomElement& doneButton_ = child<ui::elements::CustomElement>("doneButton");
    /// A deque, since each listens from its own address and must never move.
    std::deque<common::Flight3Clip> flights_;
    bool celebrating_ = false;
};

} // namespace com::games
