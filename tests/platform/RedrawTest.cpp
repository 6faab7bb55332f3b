#include "players/Sweep.h"
#include "support/App.h"

namespace platform {
namespace {

constexpr PixelSize screen{640, 360};

/// Draws each frame as the window does, only where something changed, and beside it the whole frame afresh.
class Redrawn {
public:
    explicit Redrawn(PixelSize screen) : window_(screen.width, screen.height), whole_(screen.width, screen.height) {}

    /// Whether the frame drawn by its damage is the frame drawn whole.
    bool same() {
        renderer_.draw(stage(), window_);
        afresh_.invalidate();
        afresh_.draw(stage(), whole_);
        return window_ == whole_;
    }

private:
    Renderer renderer_;
    Renderer afresh_;
    Bitmap window_;
    Bitmap whole_;
};

class Redrawing : public support::App {
protected:
    void SetUp() override { conditions.screen = screen; }

    /// Steps so many frames, or until `done`, drawing each.
    void play(const std::string& what, int frames, const std::function<bool()>& done = {}) {
        for (int frame = 0; frame < frames && !(done && done()); ++frame) {
            step();
            ASSERT_TRUE(redrawn.same()) << what << ", frame " << frame;
        }
    }

    Redrawn redrawn{screen};
};

TEST_F(Redrawing, EveryFrameOfTheSplashTheMenuAndAlbumIsAsIfDrawnWhole) {
    com::hub::Progress progress;
    // Big, middling and small stars fall from the start button.
    progress.total = 347;
    launchWith(progress);
    const Clip& splash = hub->child("splash");
    play("the splash", 400, [&] { return splash.currentFrame() == splash.totalFrames(); });
    ASSERT_EQ(splash.currentFrame(), splash.totalFrames());
    play("the idle splash", 36);
    EXPECT_EQ(stage().frameRate(), 12);
    enterMenu();
    // Long enough for the stars to burst from the start button and fall back.
    bool flown = false;
    play("the menu", 240, [&] {
        flown |= hub->child("fallingStar21").y() < 1000;
        return false;
    });
    EXPECT_TRUE(flown);
    EXPECT_EQ(stage().frameRate(), 24);
    tap("gamesButton");
    play("the games album sliding up", 20);
    EXPECT_EQ(stage().frameRate(), 60);
    play("the games album sliding up", 20);
    escape();
    play("the games album sliding down", 40);
    EXPECT_EQ(stage().frameRate(), 24);
}

TEST(RedrawingPlay, EveryFrameOfATurnIsAsIfDrawnWhole) {
    for (const std::string name : {"HowManyAtHome", "OrderLetters", "CatSplat"}) {
        players::Turn turn(name, com::games::HARD, {.screen = screen});
        Redrawn redrawn(screen);
        int differing = 0;
        turn.stepped.add(&turn, [&] { differing += !redrawn.same(); });
        players::playTurn(turn, name, players::Manner::Right, 1);
        EXPECT_GT(turn.frames(), 24) << name;
        EXPECT_EQ(differing, 0) << name;
        EXPECT_THAT(turn.world().errors(), testing::IsEmpty()) << name;
    }
}

} // namespace
} // namespace platform
