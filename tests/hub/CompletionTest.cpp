/*
 * Plays the app from a first launch until the achievements are won, to prove that the rewards can
 * be reached by play and purchases alone. An adapter presents the hub's current turn as a sitting,
 * so that the ordinary scripted players can play it. Each round plays a run, returns to the menu
 * and spends the stars. The adapter steps the shared world, so hub and game advance together.
 */
#include "com/hub/Shop.h"
#include "players/Child.h"
#include "support/MenuApp.h"

namespace {

using namespace com;
using namespace com::hub;

/// The turn that the app's run has just set up.
class TurnOfRun : public players::Sitting {
public:
    // The scene pointer shares ownership with the activity, so the scene stays valid after the run
    // has moved on to another turn.
    TurnOfRun(players::Simulation& world, const PlayRun& run)
        : world_(world), run_(run), scene_(run.turn()->activity().shared_from_this(), &run.turn()->activity()) {
        world.forgetSounds();
    }

    players::Simulation& world() override { return world_; }
    const games::Activity& scene() const override { return *scene_; }
    bool started() const override { return started_; }
    // A turn is not live before its start either, so being over also requires that it has once
    // been live.
    bool over() const override { return started_ && !run_.turn()->live(); }
    int frames() const override { return frames_; }

    void step() override {
        world_.step();
        ++frames_;
        started_ = started_ || run_.turn()->live();
    }

private:
    players::Simulation& world_;
    const PlayRun& run_;
    std::shared_ptr<const games::Activity> scene_;
    bool started_ = false;
    int frames_ = 0;
};

/// A child who is good at every game, and who spends all the stars.
class Completion : public support::MenuApp {
protected:
    void playTurn() {
        const std::string name(hub->run().turn()->row().gameName);
        TurnOfRun turn(*world, hub->run());
        players::Child child(turn, true, ++turns_);
        try {
            // A balloon prize is popped first, and the game's own player starts once the prize has
            // gone.
            popBalloon(child);
            players::Player::of(name).play(child);
            // This wait normally ends in TurnOver. If it runs out while the turn is still going,
            // the check below reports the game by name.
            child.wait(players::Child::patience);
        } catch (const players::Child::TurnOver&) {
            // The way out of every turn.
        } catch (const Error& error) {
            throw Error(name + ": " + error.what());
        }
        if (!turn.over()) throw Error(name + " never ended");
        // The addresses can be compared because the adapter still holds the old scene, so a new
        // activity cannot take its place in memory.
        stepUntil([&] { return !hub->run().turn() || &hub->run().turn()->activity() != &turn.scene(); });
    }

    void popBalloon(players::Child& child) {
        for (const auto& node : hub->child("boxClip").children()) {
            if (!node->asClip()->find("balloon.item")) continue;
            // The copy keeps hold of the balloon while the waits below step the world and may
            // change the list of children.
            const auto balloon = node;
            child.waitUntil([&] { return players::touchPoint(*balloon->asClip()).has_value(); });
            child.tap(*balloon->asClip());
            return child.waitUntil([&] { return !hub->prizes().showing(); });
        }
    }

    void playRun(int stars) {
        tap("startButton");
        stepUntil([&] { return hub->run().turn(); });
        while (hub->run().turn() && hub->run().stars() < stars) playTurn();
        // The run may end by itself before enough stars are won, and the way back to the menu
        // differs: the game over button, or back and then a yes to quitting.
        const bool gameOver = !hub->run().turn();
        step(gameOver ? 40 : CoverDealer::frames + 1);
        if (!gameOver) {
            stepUntil([&] { return reachable("menuControls.backButton"); });
            tap("menuControls.backButton");
        }
        tap(gameOver ? "gameOver.backToMenu" : "quitPanel.yesButton");
        step(12);
    }

    void spendStars() {
        tap("shopControls.shopButton");
        step(12);
        const auto buyWhile = [&](const std::string& offer, const std::function<bool()>& canBuy) {
            for (; canBuy(); untilBubbleGone()) buy(offer);
        };
        // The reference lets the conditions below see the wallet shrink after each purchase.
        const Progress& now = progress();
        // Games come before stickers, so they have first call on the stars.
        buyWhile("item1", [&] { return !now.tempLocked().empty() && now.wallet() >= getGamePrice(now); });
        buyWhile("item0", [&] { return now.stickersBought() < stickerCount && now.wallet() >= getStickerPrice(now); });
        tap("shopWindow.closeButton");
        step(12);
    }

private:
    std::uint64_t turns_ = 0;
};

TEST_F(Completion, EveryGameStickerAndAchievementCanBeEarnedFromAFirstLaunch) {
    conditions.screen = wideScreen;
    relaunch();
    const auto allWon = [&] { return std::ranges::count(progress().achievementsUnlocked, true) == achievementNum; };
    // The limit of 60 runs makes an achievement that cannot be won fail the test instead of
    // looping for ever.
    for (int runs = 0; runs < 60 && !allWon(); ++runs) {
        playRun(100);
        spendStars();
    }
    EXPECT_THAT(progress().achievementsUnlocked, testing::Each(true));
    EXPECT_EQ(progress().getGameTotal().playable(), 42);
    EXPECT_EQ(progress().stickersBought(), 100);
    // What was written to the store must match what the app holds in memory.
    EXPECT_EQ(Progress::load(), progress());
}

} // namespace
