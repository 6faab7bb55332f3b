#pragma once

#include "com/games/computing/MotionActivity.h"

namespace com::games {

/// The child tilts the device to walk a chicken home, under monsters that rise and come down again.
class ICT_CarTilting : public MotionActivity {
public:
    static constexpr int roarFrame = 47;
    /// Where the monsters' timelines go once the chicken is home.
    static constexpr const char* flyAwayLabel = "fly away";
    /// The child "bump" plays from here where the chicken meets a monster.
    static constexpr const char* bumpLabel = "bump";
    /// The chicken is home from this x on.
    static constexpr double goal = 720;

    explicit ICT_CarTilting(const Symbol& symbol) : MotionActivity(symbol) {}

private:
    void setUp() override;
    void beginPlay() override;
    void update() override;
    void playFrame() override;

    void walk();
    void roar();
    bool hasCrashed() const;
    bool touchesMonster() const;
    void arrive();
    void flyAway();
    void removeMonsters();

    Clip& chicken_ = child("chicken");
    /// Each level's frame has its own.
    std::vector<Clip*> monsters_;
    double speed_ = 0;
    FrameCounter waitForFinish_;
};

} // namespace com::games
