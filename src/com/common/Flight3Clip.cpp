/*
 * Runs a hop as a chain of states: a tap plays the "out_" segment, its end starts the arc, the
 * arc's last frame plays the "in_" segment, and its end shows the resting clip at the new place.
 * `playSegment` links the steps by handing the flying clip the method to call next. `fly` hears
 * every stage frame but acts only in the Flying state.
 */
#include "com/common/Flight3Clip.h"

#include "com/ui/elements/CustomElement.h"

namespace com::common {
namespace {

using tools::CustomMovieClip;
using ui::elements::CustomElement;

constexpr int flightFrames = 10;
constexpr double turnPerFrame = 4;
/// A flight to the right ends this far short of the resting clip.
constexpr double shortOfRight = 40;

} // namespace

Flight3Clip::Flight3Clip(CustomMovieClip& leftClip, CustomMovieClip& rightClip, CustomMovieClip& flightClip,
                         sound::SoundManager& soundManager, std::string clickSound, std::string landSound)
    : clips_{&leftClip, &rightClip}, flightClip_(flightClip), soundManager_(soundManager),
      clickSound_(std::move(clickSound)), landSound_(std::move(landSound)) {
    for (Clip* clip : {&leftClip, &rightClip, &flightClip}) {
        clip->hide();
        clip->stop();
    }
    for (Clip* clip : clips_) clip->child<CustomElement>("hit").setCallback({&Flight3Clip::takeOff, this});
    stage().enterFrame.add(this, &Flight3Clip::fly);
}

void Flight3Clip::setActive(bool active, int place) {
    active_ = active;
    position_ = place;
    for (int side : {left, right}) clips_[side]->setVisible(active && side == place);
}

void Flight3Clip::setEnabled(bool enabled) {
    for (Clip* clip : clips_) clip->child<CustomElement>("hit").setEnabled(enabled);
}

void Flight3Clip::updateFrames() {
    flightClip_.child("worm").gotoAndStop(1);
    for (Clip* clip : clips_) clip->child("worm").gotoAndStop(1);
}

void Flight3Clip::takeOff() {
    if (!active_) return;
    Clip& from = *clips_.at(position_);
    from.hide();
    flightClip_.setPosition(from.position());
    // Clears the turn left by the last flight, which is ten frames of 4 degrees, so 40 either way.
    flightClip_.setRotation(0);
    flightClip_.show();
    // Switched before the segment is chosen, because labels name the destination: a hop from the
    // left plays "out_right".
    position_ = 1 - position_;
    playSegment("out_", &Flight3Clip::beginFlight, clickSound_);
}

void Flight3Clip::beginFlight() {
    // `position_` already holds the destination, so the other index is the place just left.
    const Point from = clips_.at(1 - position_)->position();
    const Point to = clips_.at(position_)->position();
    // With the right clip at x = 500, the arc ends at 460.
    flight_.emplace(from.x, from.y, position_ == right ? to.x - shortOfRight : to.x, to.y, flightFrames);
    counter_ = 0;
    state_ = State::Flying;
}

void Flight3Clip::fly() {
    if (state_ != State::Flying) return;
    flight_->nextFrame();
    flightClip_.setPosition(flight_->getX(), flight_->getY());
    flightClip_.setRotation(flightClip_.rotation() + (position_ == right ? turnPerFrame : -turnPerFrame));
    // `playSegment` leaves the Flying state, so the arc is not stepped past its tenth frame.
    if (++counter_ == flightFrames) playSegment("in_", &Flight3Clip::rest, landSound_);
}

void Flight3Clip::rest() {
    state_ = State::Resting;
    flightClip_.hide();
    clips_.at(position_)->show();
}

void Flight3Clip::playSegment(std::string_view stem, void (Flight3Clip::*then)(), const std::string& sound) {
    // Keeps `fly` idle while the segment plays.
    state_ = State::Animating;
    const std::string label = std::string(stem).append(DIR.at(position_));
    flightClip_.setCallback({then, this});
    flightClip_.customPlay(CustomMovieClip::PLAYTO, label, label + "_f");
    updateFrames();
    // A hop that the end of the turn overtakes lands in silence.
    if (!soundManager_.killed()) soundManager_.playSound(sound);
}

} // namespace com::common
