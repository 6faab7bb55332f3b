#pragma once

#include <cmath>

namespace com::hub {

/// Frames a second while an album slides or a list can be dragged.
inline constexpr int slidingFrameRate = 60;

/// An album's way up from below the screen, a fifth of what is left each frame, and back down by the same steps.
class AlbumSlide {
public:
    enum class Arrival { None, Top, Bottom };

    constexpr AlbumSlide(double openY, double closedY) : openY_(openY), closedY_(closedY) {}

    /// Open, or on its way up.
    bool isOpen() const { return state_ == State::Open; }
    bool inView() const { return state_ != State::Closed; }
    double y() const { return atTop() ? openY_ : openY_ + distanceLeft(); }

    void open() { state_ = State::Open; }
    void close() { state_ = inView() ? State::Closing : State::Closed; }
    void jumpOpen() {
        open();
        while (!atTop()) ++steps_;
    }
    void jumpClosed() {
        state_ = State::Closed;
        steps_ = 0;
    }

    /// One frame. Says which end, if either, has just been reached.
    Arrival step() {
        if (state_ == State::Open && !atTop()) {
            ++steps_;
            if (atTop()) return Arrival::Top;
        } else if (state_ == State::Closing && --steps_ <= 0) {
            jumpClosed();
            return Arrival::Bottom;
        }
        return Arrival::None;
    }

private:
    enum class State { Closed, Open, Closing };

    double distanceLeft() const { return (closedY_ - openY_) * std::pow(0.8, steps_); }
    bool atTop() const { return distanceLeft() < 1; }

    double openY_;
    double closedY_;
    State state_ = State::Closed;
    int steps_ = 0;
};

} // namespace com::hub
