#pragma once

#include "com/games/computing/MotionActivity.h"

namespace com::games {

/// Mangoes and doughnuts land on a shelf, and the child tilts the device to roll each off its own end.
class ICT_Tilting : public MotionActivity {
public:
    /// An item's height when it lies on the shelf, and the x past which it has rolled off.
    static constexpr double shelfY = 330, leftEnd = 100, rightEnd = 700;
    /// The frame of the monkey's celebration that ends the turn.
    static constexpr int celebrated = 40;

    explicit ICT_Tilting(const Symbol& symbol) : MotionActivity(symbol) {}

private:
    /// The item's frames.
    enum Kind { Mango = 1, Donut = 2 };

    void setUp() override;
    void update() override;
    void playFrame() override;

    void drawItem();
    void roll();
    void drop();
    void rollOff(Kind end);
    void showMarker();
    void celebrate();

    Clip& rollingObj_ = child("rollingObj");
    Clip& monkey_ = child("monkey");
    Kind currentQuestion_ = Mango;
    int total_ = 0;
    double speed_ = 0;
};

} // namespace com::games
