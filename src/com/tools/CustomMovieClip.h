#pragma once

#include "com/Platform.h"
#include "com/tools/Callback.h"

namespace com::tools {

/// A clip that drives itself once a frame: it plays a run of its timeline and reports the end, and can turn and slide
/// meanwhile. Its symbols may carry a touch element `hit`, a `letter`, the stars `star` and `star0` to `star4`, and
/// `char`, `item0` to `item6`, `man`, `numeral`, `object`, `plate`, `plate1`, `walk` and `worm`, all for its owner.
class CustomMovieClip : public Clip {
public:
    /// Runs to the last frame.
    static constexpr std::string_view STOPATEND = "stopatend";
    /// Runs to an end label.
    static constexpr std::string_view PLAYTO = "playto";

    explicit CustomMovieClip(const Symbol& symbol);

    /// Called with the command at the end of every run. It may start the next.
    void setCallback(Callback<std::string_view> callback) { callback_ = std::move(callback); }
    /// Plays from the start label, or on from here without one. A pending run is replaced untold.
    void customPlay(std::string_view command, std::string_view startFrame = {}, std::string_view endFrame = {});
    /// Drops the run, the turn and the slide, and stands upright at the stored position.
    void reset();

    /// Stores the position, moves there and ends a slide.
    void setPosition(Point position);
    void setPosition(double x, double y) { setPosition({x, y}); }
    void slideTo(double x, double y, double speed = 10);
    void skipSlide();
    /// The stored position; until there is one, the present one.
    double getX() const { return storedPosition().x; }
    double getY() const { return storedPosition().y; }

    /// Ends a turn.
    void setRotation(double degrees);
    /// Turns clockwise to `rot`, or with `delta` to the former target plus `rot`.
    void rotateTo(int rot, bool delta = false);
    /// The target of the last turn.
    int getRotation() const { return targetRotation_; }

private:
    Point storedPosition() const { return stored_.value_or(position()); }
    void update();
    void turn();
    void checkRun();

    std::string playType_;
    std::string targetFrame_;
    Callback<std::string_view> callback_;
    bool rotating_ = false;
    int targetRotation_ = 0;
    bool sliding_ = false;
    std::optional<Point> stored_;
    double slideSpeed_ = 10;
};

/// The same, for symbols that carry a touch element `hit` and the pictures `item`, `item0` and `item1`.
using CustomMovieClip2 = CustomMovieClip;

} // namespace com::tools
