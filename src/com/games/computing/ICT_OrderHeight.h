#pragma once

#include "com/games/Activity.h"
#include "com/games/GlideBackDrag.h"
#include "com/ui/elements/Clicker.h"

namespace com::games {

/// The child drags a line of giraffes into a row of slots, tallest first. One in the wrong slot loses the turn.
class ICT_OrderHeight : public Activity {
public:
    /// Creatures and slots have a frame for each height.
    static constexpr int heightCount = 9;

    /// A level's heights, slot by slot.
    static std::vector<int> options(int level);
    /// The same heights in the order that the creatures stand in.
    static std::vector<int> drawLine(int level);

    explicit ICT_OrderHeight(const Symbol& symbol);

private:
    void generateQuestion() override;
    void startGame() override { drag_.arm(); }
    void update() override;
    void disableInput() override { drag_.disarm(); }

    bool dropped(int piece);
    void checkOrder(Clip& creature, int index);
    void beginReward();

    GlideBackDrag drag_{[this](int piece) { return dropped(piece); }};
    ui::elements::Clicker clicker_;
    std::vector<Clip*> slots_;
    int filled_ = 0;
    bool playReward_ = false;
};

} // namespace com::games
