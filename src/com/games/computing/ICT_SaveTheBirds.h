#pragma once

#include "com/games/Activity.h"

namespace com::games {

/// One, two or three birds sit in the road, and the child lifts each out of the way of a car. A bird that is let go
/// falls back.
class ICT_SaveTheBirds : public Activity {
public:
    /// Added to a free bird's speed every frame.
    static constexpr int GRAVITY = 2;
    /// A bird's frames 1 to this are its flapping.
    static constexpr int flapFrames = 3;
    /// The car squashes a bird when its right edge is nearer than this, so it must move less than twice this a frame.
    static constexpr double reach = 10;

    explicit ICT_SaveTheBirds(const Symbol& symbol);

private:
    enum class State { Waiting, Play, Done };

    struct Bird {
        Clip* clip;
        int groundLine;
        /// Positive downwards.
        int speed = 0;
        bool squashed = false;
    };

    struct Hold {
        Bird* bird;
        double grabOffset;
        /// Oldest first.
        std::array<double, 5> heights;
    };

    void generateQuestion() override;
    void startGame() override;
    void update() override;
    void pauseChanged() override;
    void disableInput() override;

    void pickUp(Bird& bird);
    void letGo();
    bool isHeld(const Bird& bird) const { return hold_ && hold_->bird == &bird; }
    void followPointer();
    void fall(Bird& bird);
    void drive();
    bool isUnderCar(const Bird& bird) const;
    void squash(Bird& bird);
    void disarm(Bird& bird);
    bool allSaved() const;

    Clip& car_ = child("car");
    /// Those in play.
    std::vector<Bird> birds_;
    std::optional<Hold> hold_;
    State state_ = State::Waiting;
    sound::SoundManager sounds_;
};

} // namespace com::games
