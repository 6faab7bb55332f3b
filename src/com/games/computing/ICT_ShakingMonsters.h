#pragma once

#include "com/games/computing/MotionActivity.h"

#include <deque>

namespace com::games {

/// A crowd of small monsters clings to the scene, and each shake of the device flings a group of them off. The clip
/// has one frame, and one crowd, for each level.
class ICT_ShakingMonsters : public MotionActivity {
public:
    explicit ICT_ShakingMonsters(const Symbol& symbol);

private:
    struct Monster {
        Clip* clip;
        /// Upwards.
        int yVelocity;
        int xVelocity;
        /// The shake that flings it, from 0.
        int shakeNum = -1;
        bool thrown = false;
    };

    void setUp() override;
    void playFrame() override;

    void drawGroups(int shakeTarget);
    bool feelShake();
    void updateShake();
    void fling(Monster& monster);
    static void fall(Monster& monster);
    bool allThrown() const;

    std::vector<Monster> monsters_;
    int shakeCount_ = 0;
    /// How fast the device turned on each of the latest frames, newest last.
    std::deque<double> shakeArray_;
};

} // namespace com::games
