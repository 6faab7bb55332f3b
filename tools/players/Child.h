#pragma once

#include "players/Sight.h"
#include "players/Sitting.h"

namespace players {

/// A simulated child's ears and hands during one turn. A player is a function that decides from what is shown and
/// said, and acts through these. Time passes inside them, and when the turn is over they leave the player's function
/// by themselves, so a player need never check.
class Child {
public:
    /// Thrown to leave the player's function. Not an error.
    struct TurnOver {};

    /// A turn is given up after this many frames.
    static constexpr int patience = 2400;

    Child(Sitting& turn, bool wantsToWin, std::uint64_t seed) : turn_(turn), wantsToWin_(wantsToWin), whim_(seed) {}

    /// The activity's clip, to be looked at only.
    const com::games::Activity& scene() const { return turn_.scene(); }
    /// Whether to play right or wrong.
    bool wantsToWin() const { return wantsToWin_; }
    const std::vector<Sound>& heard() const { return turn_.world().heard(); }
    bool hasHeard(std::string_view sound) const { return turn_.world().hasHeard(sound); }
    /// For tilting, turning and making a noise.
    SimulatedDevice& device() { return turn_.world().device(); }
    /// From 0 to `count` - 1, by the child's own chance and not the app's.
    int whim(int count);

    void wait(int frames = 1);
    void waitUntil(const std::function<bool()>& condition);
    /// Until the cover is off, and then a second to take the scene in.
    void waitForStart();
    /// Until the named sound has started and then had time to end.
    void listenTo(std::string_view sound);

    // A press waits until four frames have passed since the one before. Aiming at a clip that no press can reach
    // throws.
    void tap(const Clip& clip);
    void tap(Point position);
    void press(const Clip& clip);
    void press(Point position);
    /// Over so many frames.
    void moveTo(Point position, int frames = 1);
    void release();
    /// Carries a clip until its origin is at this point of the stage, and lets go.
    void drag(const Clip& clip, Point to);

    /// One of the options for which `isRight` holds; or, when playing wrong, one for which it does not.
    const Clip& choose(const std::vector<Clip*>& options, const std::function<bool(const Clip&)>& isRight);

private:
    void waitForFinger();

    Sitting& turn_;
    bool wantsToWin_;
    std::uint64_t whim_;
    int lastPress_ = -100;
    Point finger_;
};

/// How wrong play ends in an activity.
enum class Loses { ByWrongAnswer, ByTimeOut, EitherWay };

/// Enters an activity's player under the activity's name. A player's file ends with one.
struct Player {
    Player(const std::string& activity, void (*play)(Child&), Loses loses = Loses::ByWrongAnswer);

    /// Throws when the activity has none.
    static const Player& of(const std::string& activity);

    void (*play)(Child&);
    Loses loses;
};

} // namespace players
