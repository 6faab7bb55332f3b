#pragma once

#include "com/Platform.h"
#include "com/common/ArcFlight.h"
#include "com/sound/SoundManager.h"
#include "com/tools/CustomMovieClip.h"

namespace com::common {

/// A character that hops between two places when tapped. It is three clips, each with a child `worm`: one resting at
/// each place, with a touch element `hit`, and one that flies, with the segments "out_left", "out_right", "in_left"
/// and "in_right". The clips and the sound manager are the owner's and must outlive it.
class Flight3Clip : public Listener {
public:
    static constexpr int nowhere = -1;
    static constexpr int left = 0;
    static constexpr int right = 1;
    static constexpr std::array<std::string_view, 2> DIR{"left", "right"};

    Flight3Clip(tools::CustomMovieClip& leftClip, tools::CustomMovieClip& rightClip, tools::CustomMovieClip& flightClip,
                sound::SoundManager& soundManager, std::string clickSound, std::string landSound);

    /// Puts the character in play at a place, or out of play.
    void setActive(bool active, int place = nowhere);
    void setEnabled(bool enabled);
    /// Where it rests; `nowhere` during a hop.
    int getPosition() const { return state_ == State::Resting ? position_ : nowhere; }
    /// Stops every `worm` on its first frame.
    void updateFrames();

private:
    enum class State { Resting, Animating, Flying };

    void takeOff();
    void beginFlight();
    void fly();
    void rest();
    void playSegment(std::string_view stem, void (Flight3Clip::*then)(), const std::string& sound);

    std::array<Clip*, 2> clips_;
    tools::CustomMovieClip& flightClip_;
    sound::SoundManager& soundManager_;
    std::string clickSound_;
    std::string landSound_;
    /// During a hop, the place it is going to.
    int position_ = nowhere;
    bool active_ = false;
    State state_ = State::Resting;
    std::optional<ArcFlight> flight_;
    int counter_ = 0;
};

} // namespace com::common
