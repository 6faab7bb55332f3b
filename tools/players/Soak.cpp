#include "players/Soak.h"

#include "com/Glimmet.h"
#include "players/Sight.h"

#include <random>

namespace players {
namespace {

using com::Glimmet;

constexpr int framesBetweenRescues = 2500;
constexpr int rescueAttempts = 60;
/// Far longer than the covers and the star take between two turns.
constexpr int longestInterval = 120;
/// Mashing wins too few stars to get into the shop.
constexpr int pocketMoney = 300;
constexpr long long otherHand = 7;
/// Half a second on the menu: the stage takes a tap as part of a burst (a double tap) for 400 ms after the last.
constexpr int pastADoubleTap = 12;

void gatherControls(const Clip& clip, std::vector<const Clip*>& controls) {
    if (!clip.visible() || !clip.takesInput()) return;
    if (!clip.select.empty() || !clip.click.empty() || !clip.pointerDown.empty() || !clip.pointerUp.empty())
        controls.push_back(&clip);
    for (const auto& child : clip.children())
        if (const Clip* inner = child->asClip()) gatherControls(*inner, controls);
}

class Masher {
public:
    explicit Masher(const Conditions& conditions) : conditions_(conditions), whim_(conditions.seed) {
        launch(std::nullopt);
    }

    SoakTally run(int frames) {
        while (frame_ < frames) {
            const int rescueAt = std::min(frames, frame_ + framesBetweenRescues);
            while (frame_ < rescueAt) mash();
            rescue();
            startRun();
            world_->forgetSounds();
        }
        return tally_;
    }

private:
    int whim(int count) { return static_cast<int>(whim_() % count); }
    bool playing() const { return hub_->currentFrame() == Glimmet::playFrame; }
    [[noreturn]] void fail(const std::string& what) const { throw Error(numbered("frame ", frame_) + ": " + what); }

    void launch(const std::optional<com::hub::Progress>& carried) {
        world_.emplace(conditions_);
        ++conditions_.seed;
        ++tally_.launches;
        if (conditions_.storeFolder.empty()) carried.value_or(com::hub::Progress{.total = pocketMoney}).saveData();
        hub_ = &stage().addChild(create<Glimmet>("Glimmet"));
    }

    void wait(int frames) {
        for (; frames > 0; --frames, ++frame_) {
            if (world_->device().exited() && world_->errors().empty()) launch(hub_->progress());
            world_->step();
            if (!world_->errors().empty()) fail(world_->errors().front());
            watchRun();
        }
    }

    void watchRun() {
        const com::hub::Turn* turn = hub_->run().turn();
        const bool live = turn && turn->live();
        tally_.runs += playing() && !wasPlaying_;
        tally_.turns += live && !wasLive_;
        wasPlaying_ = playing();
        wasLive_ = live;
        interval_ = playing() && !live && hub_->run().lives() > 0 ? interval_ + 1 : 0;
        if (interval_ > longestInterval) fail("the next turn never came");
    }

    Point anywhere() {
        const Rect screen = Viewport(conditions_.screen.width, conditions_.screen.height).visible;
        return {screen.x + whim(static_cast<int>(screen.width)), screen.y + whim(static_cast<int>(screen.height))};
    }

    /// Mostly something that answers to a press. During a turn that is the activity's, or a run would seldom last.
    Point aim() {
        const bool inTurn = hub_->run().turn() && !hub_->child("quitPanel").visible() && whim(12) != 0;
        std::vector<const Clip*> controls;
        gatherControls(inTurn ? hub_->child("boxClip") : *hub_, controls);
        for (int tries = 0; tries < 8 && !controls.empty() && whim(8) != 0; ++tries)
            if (const auto point = touchPoint(*controls[whim(static_cast<int>(controls.size()))])) return *point;
        return anywhere();
    }

    void mash() {
        const long long finger = whim(3) - 1;
        meddle();
        stage().press(aim(), finger);
        wait(whim(3));
        meddle();
        if (whim(5) == 0) {
            stage().move(anywhere(), finger);
            wait(whim(4));
        }
        stage().release(stage().pointer(), finger);
        // Often no frame at all passes before the next press.
        wait(std::max(whim(8) - 2, 0));
    }

    /// Now and then, with or without a finger down: Escape, the other hand, another window, a new size.
    void meddle() {
        if (whim(playing() ? 300 : 60) == 0) stage().pressKey(Key::Escape);
        if (whim(20) == 0) stage().press(aim(), otherHand);
        if (whim(3) == 0) stage().release(anywhere(), otherHand);
        if (whim(200) == 0) {
            stage().cancelPress();
            world_->device().deactivated.emit();
            wait(whim(10));
            world_->device().activated.emit();
        }
        if (whim(300) == 0) {
            conditions_.screen = {400 + whim(1400), 300 + whim(700)};
            world_->device().setScreenSize(conditions_.screen.width, conditions_.screen.height);
        }
    }

    std::optional<Point> reach(std::string_view path) const {
        const Clip* clip = hub_->find(path);
        return clip ? touchPoint(*clip) : std::nullopt;
    }

    void startRun() {
        // The grown-up waits for the child's last tap to be over, or theirs is taken as its second.
        wait(pastADoubleTap);
        world_->tap(reach("startButton").value());
        for (int frames = 0; !hub_->run().turn(); ++frames) {
            if (frames > longestInterval) fail("a run cannot be started");
            wait(1);
        }
    }

    void rescue() {
        stage().cancelPress();
        for (int attempt = 0; attempt < rescueAttempts; ++attempt) {
            if (hub_->onMenu() && hub_->showInterface() && reach("startButton") && reach("menuControls.backButton"))
                return;
            std::optional<Point> wayOut;
            for (const char* path : {"splashControls2.playButton", "quitPanel.yesButton", "gameOver.backToMenu"})
                if (!wayOut) wayOut = reach(path);
            if (wayOut)
                world_->tap(*wayOut);
            else
                stage().pressKey(Key::Escape);
            wait(40);
        }
        fail("there is no way back to the menu");
    }

    Conditions conditions_;
    std::mt19937_64 whim_;
    std::optional<Simulation> world_;
    Glimmet* hub_ = nullptr;
    SoakTally tally_;
    int frame_ = 0;
    int interval_ = 0;
    bool wasPlaying_ = false;
    bool wasLive_ = false;
};

} // namespace

SoakTally soak(int frames, const Conditions& conditions) {
    return Masher(conditions).run(frames);
}

} // namespace players
