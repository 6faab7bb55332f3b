#pragma once

#include "com/games/Activity.h"

namespace com::games {

/// A parrot sinks through a scrolling sky, and each tap makes it flap upwards. Touching a monster loses; after the last
/// of them comes the nest.
class ICT_FlappyParrot : public Activity {
public:
    // The parrot's frames in flight.
    static constexpr int wingsUpFrame = 82;
    static constexpr int wingsDownFrame = 83;
    /// Of a monster's animation.
    static constexpr int roarFrame = 47;
    /// The glide ends this far to the left of the nest, having passed as far above it.
    static constexpr double approach = 120;
    /// Frames from "finish1" to the end of the turn.
    static constexpr int landingTime = 40;

    explicit ICT_FlappyParrot(const Symbol& symbol);

private:
    enum class State { Flying, Landing, Over };

    void generateQuestion() override;
    void update() override;
    void pauseChanged() override;
    void disableInput() override;
    void cleanUp() override { smallClouds_.stop(); }

    void dealMonsters();
    void flapBird();
    void beatWings();
    void fly();
    void fall();
    void moveMonster(Clip& monster);
    void moveNestTo(double x);
    void crash();
    void arrive();
    void land();
    void glide();

    Clip& parrot_ = child("parrot");
    const std::vector<Clip*> monsters_ = series("monster");
    Clip& backNest_ = child("backNest");
    Clip& frontNest_ = child("frontNest");
    Clip& smallClouds_ = child("smallClouds");
    Clip& flapButton_ = child("flapButton");
    State state_ = State::Flying;
    /// Positive downwards.
    double fallSpeed_ = 0;
    /// Frames since the nest arrived.
    int landed_ = 0;
    Point glideStart_;
};

} // namespace com::games
