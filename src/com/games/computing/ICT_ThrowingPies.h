#pragma once

#include "com/games/Activity.h"

namespace com::games {

/// A creature keeps bouncing past a door, and the child taps the door to throw a pie while it is there. Any other tap
/// wastes a pie, and there are only two or three.
class ICT_ThrowingPies : public Activity {
public:
    // Frames of the creature's visit.
    static constexpr std::array bounceFrames{7, 14, 22, 30, 51, 59, 67, 75};
    static constexpr int firstDoorFrame = 34;
    static constexpr int lastDoorFrame = 43;
    /// The inner creature's frames 1 to this loop while it waits.
    static constexpr int teaseFrames = 17;
    // The thrower takes up a pie from frame 1, and can throw on these.
    static constexpr int firstReadyFrame = 7;
    static constexpr int lastReadyFrame = 9;

    explicit ICT_ThrowingPies(const Symbol& symbol);

    sound::SoundManager* soundManager() override { return &soundManager_; }

private:
    enum class State { Still, WalkOn, Wait, WalkOff };
    enum class ThrowState { Ready, Miss, Hit, Drop, Splat, Done };

    void generateQuestion() override;
    void startGame() override { walkOn(); }
    void update() override;
    void disableInput() override;

    void throwPie(bool atDoor);
    void moveCreature();
    void walkOn();
    void reachDoor();
    void waitAtDoor();
    void moveThrower();
    void takeUpPie();
    void missed();
    void splat();
    void win();
    std::string pileLabel() const { return numbered("drop", piesLeft_); }

    /// The whole visit, and the figure that makes it.
    Clip& creature_ = child("creature");
    Clip& figure_ = child("creature.creature");
    Clip& thrower_ = child("thrower");
    Clip& pies_ = child("pies");
    Clip& door_ = child("door");
    Clip& pieBG_ = child("pieBG");
    sound::SoundManager soundManager_;
    State state_ = State::Still;
    ThrowState throwState_ = ThrowState::Ready;
    /// Frames that the creature still waits at the door.
    int counter_ = 0;
    /// Not counting the one in hand.
    int piesLeft_ = 0;
};

} // namespace com::games
