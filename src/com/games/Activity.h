#pragma once

#include "com/game/GlimmetInterface.h"
#include "com/game/IGlimmetGame.h"
#include "com/games/FrameCounter.h"

namespace com::games {

using game::GlimmetInterface;

constexpr int EASY = GlimmetInterface::EASY;
constexpr int MEDIUM = GlimmetInterface::MEDIUM;
constexpr int HARD = GlimmetInterface::HARD;

/// What every activity shares. One lives for one turn: the hub creates it, sends "INIT" and then "START", reads its
/// interface every frame, and kills it. A subclass overrides the steps that it needs.
class Activity : public Clip, public game::IGlimmetGame {
public:
    GlimmetInterface& getInterface() override { return app; }
    /// "INIT" with the level, "START" or "REPEATAUDIO". Anything else is ignored.
    void triggerGame(std::string_view trig, int diff = 0);
    /// Ends the turn: from now on the activity is silent and deaf, and reports nothing. Harmless to repeat.
    void kill();

    // The hub uses these only where the activity's row asks for them.
    void pauseGame(bool pause = true);
    virtual bool getTimerEnabled() const { return true; }
    /// Receives the frames left of the countdown.
    virtual void setCurTime(int) {}
    /// The countdown has run out, in an activity where lasting that long wins.
    virtual void winGame() {}
    /// The frame of the hub's orientation overlay to show, or 0 for none.
    virtual int initialOrientation() const { return 0; }
    /// With this child, the hub shows its own pause button for the turn.
    Clip* pauseButton() const { return find("pauseButton"); }
    /// A manager for the hub to kill just before the activity.
    virtual sound::SoundManager* soundManager() { return nullptr; }

protected:
    /// The interface speaks `instruction` at the start and on every repeat. Without one the activity speaks for itself.
    explicit Activity(const Symbol& symbol, std::string instruction = {});

    int level() const { return app.getLevel(); }
    bool started() const { return started_; }
    bool paused() const { return paused_; }

    /// Switches input off and ends the turn. A wrong answer gets its response here; a right one has had it already.
    void finish(bool answer);
    /// Switches input off and has the hub praise the answer and stop the countdown, while the reward plays.
    void praise();
    /// `praise` now, and `finish(true)` so many frames later.
    void winAfter(int frames);
    /// The child's last answer is in, and what follows only shows its verdict: the countdown stops now, so that an
    /// answer given in time is never overtaken by the clock while the verdict is still being shown.
    void stopCountdown() { app.endTimer = true; }

    SoundChannel playSound(std::string_view name, PlayOptions options = {});
    /// Plays on the activity's own channel, which remembers only the sound started last and does not stop the one
    /// before.
    void playOwn(std::string_view name, PlayOptions options = {}) { ownChannel = playSound(name, options); }
    void stopOwn() { ownChannel.stop(); }

    GlimmetInterface app;
    SoundChannel ownChannel;

private:
    /// On "init": draws the question for `level()`. The activity is still under the hub's cover.
    virtual void generateQuestion() = 0;
    /// On "start", just before the interface speaks the instruction.
    virtual void startGame() {}
    /// Every frame from "init" until `kill`, paused or not.
    virtual void update() {}
    /// The repeat button, for an activity that speaks for itself. It may come before "start", but never after `kill`.
    virtual void repeatInstruction() {}
    /// `paused()` has changed.
    virtual void pauseChanged() {}
    /// On an answer and on `kill`, so perhaps more than once.
    virtual void disableInput() {}
    /// Once, on `kill`: stops anything else that would run on, such as a sensor.
    virtual void cleanUp() {}

    void handle(std::string_view message);
    void step();

    bool asked_ = false;
    bool started_ = false;
    bool paused_ = false;
    FrameCounter victoryDelay_;
};

} // namespace com::games
