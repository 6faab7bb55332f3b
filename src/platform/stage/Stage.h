#pragma once

#include "platform/stage/Clip.h"

namespace platform {

enum class Key { Escape, Back, Enter, L };

struct KeyEvent {
    Key key;
};

/// The root of the display tree. It runs the ticks and delivers the pointer and the keys.
class Stage : public Clip {
public:
    /// The mouse hovers between presses; any other number is a finger.
    static constexpr long long mouse = -1;

    Stage();
    ~Stage() override;

    Signal<> enterFrame;
    Signal<KeyEvent&> keyDown, keyUp;

    double frameRate() const { return frameRate_; }
    void setFrameRate(double perSecond) { frameRate_ = perSecond; }
    /// Where the pointer last was.
    Point pointer() const { return pointer_; }
    bool showsHand();

    /// Every playing clip moves on, the per-frame listeners run, and then the actions of the frames just entered.
    void tick();

    // One finger is the pointer. Another takes over only from one that has lain still for a second.
    void press(Point position, long long finger = mouse, bool shiftKey = false);
    void move(Point position, long long finger = mouse);
    void release(Point position, long long finger = mouse, bool shiftKey = false);
    /// Ends a press without choosing anything: the release goes to the stage alone.
    void cancelPress();
    void pressKey(Key key);
    void releaseKey(Key key);

    /// The clip that a press here would go to: the stage itself where nothing else takes it.
    Clip& targetAt(Point position);
    /// Whether a press here now would be the second tap of a double tap whose first took away what it tapped, or
    /// laid something over it: such a press goes nowhere, and nor does its release.
    bool fallsThrough(Point position);

    /// Frees the nodes removed since the last time. No handler may be running.
    void settle();

private:
    friend class Clip;
    friend class Timeline;

    /// A clip that may since have been destroyed.
    struct Remembered {
        Clip* clip = nullptr;
        Watch life;

        Clip* get() const { return life.expired() ? nullptr : clip; }
    };
    struct Press {
        long long finger;
        Remembered target;
        Point restingPlace;
        double restingSince;
    };
    struct Tap {
        Remembered target;
        Point place;
        double at;
        /// When the burst of taps that this one began or prolonged began.
        double burstBegan;
    };

    void enrol(Clip& clip) { animated_.push_back({&clip, clip.watch()}); }
    void keepUntilSettled(std::shared_ptr<Node> node) { removed_.push_back(std::move(node)); }
    void hover(Clip* target);
    void dispatch(PointerSignal Clip::*signal, Clip& target, bool shiftKey = false);

    double frameRate_ = 12;
    std::vector<Remembered> animated_;
    std::vector<std::shared_ptr<Node>> removed_;
    Point pointer_;
    std::optional<Press> press_;
    /// The last press, kept a moment to tell a double tap from two taps.
    std::optional<Tap> lastTap_;
    Remembered hovered_;
};

} // namespace platform
