#pragma once

#include "com/games/Activity.h"
#include "com/games/GlideBackDrag.h"

namespace com::games {

/// The child drags a line of owls into a row of slots, smallest first, and when the row is full they celebrate
/// together. One in the wrong slot loses the turn.
class ICT_OrderSize : public Activity {
public:
    /// Creatures and slots have a frame for each size: size k is on frame k + 1, as the figure "creature" + k.
    static constexpr int sizeCount = 9;
    // A figure's frames.
    static constexpr int standingFrame = 1;
    static constexpr int heldFrame = 3;
    static constexpr int celebrations = 3;
    /// A slot takes a creature let go less than this far from its place on either axis, measured from a point this
    /// much above the creature's place: from 40 above the slot to 60 below it.
    static constexpr Point slotReach{50, 50};
    static constexpr Point slotSag{0, 10};

    /// A level's sizes, slot by slot.
    static std::vector<int> order(int level);

    explicit ICT_OrderSize(const Symbol& symbol);

private:
    void generateQuestion() override;
    void update() override;
    void disableInput() override { drag_.disarm(); }

    void taken();
    bool dropped(int piece);
    void poseCreatures();
    void creatureClick(Clip& creature, int index);
    void celebrate();
    void soundCues();
    void animComplete();

    GlideBackDrag drag_{[this](int piece) { return dropped(piece); }};
    std::vector<Clip*> slots_;
    int curItem_ = 0;
    bool rewarding_ = false;
};

} // namespace com::games
