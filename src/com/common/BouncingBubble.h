#pragma once

#include "com/Platform.h"
#include "com/sound/SoundManager.h"
#include "com/ui/elements/CustomClickable.h"

namespace com::common {

/// A tappable bubble that bounces between the stage's floor and sides without losing height. Its symbol shows it
/// whole on frame 1 and popped on frame 2; the child `bubble` is round on frame 1 and squashed on frame 2.
class BouncingBubble : public ui::elements::CustomClickable {
public:
    static constexpr double GRAVITY = 0.5;

    /// The library makes it, so it is silent until the owner calls `setSounds`.
    explicit BouncingBubble(const Symbol& symbol);

    /// The manager must outlive the bubble's movement.
    void setSounds(sound::SoundManager& soundManager, std::string bounceSound, std::string popSound);
    void init(int x, int y, int vx, int vy);
    /// Called at once, and then on every moving frame after `bubble` has gone to its frame.
    void setRedrawCallback(tools::Callback<> callback);
    void setPaused(bool paused) { paused_ = paused; }
    void setSoundsEnabled(bool enabled) { soundsEnabled_ = enabled; }
    /// Ends the movement for good.
    void pop();
    /// Leaves the bubble where it is.
    void killBubbles();

private:
    void update();
    void redraw(int shape);
    void playSound(const std::string& name, double volume);

    Point velocity_;
    tools::Callback<> redrawCallback_;
    bool paused_ = false;
    bool popped_ = false;
    sound::SoundManager* soundManager_ = nullptr;
    std::string bounceSound_;
    std::string popSound_;
    bool soundsEnabled_ = true;
};

} // namespace com::common
