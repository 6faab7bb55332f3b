#include "players/Soak.h"
#include "support/App.h"

#include <random>

namespace {

using namespace com;
using namespace testing;

/// The whole app with its real activities, as a family would use it.
class Journey : public support::App {
protected:
    /// Taps about the play area, as a very young child does, and returns to the menu. Tapping alone never ends some
    /// untimed activities, so the run may be quit. Returns whether it came to a game over.
    bool playRun() {
        tap("startButton");
        stepUntil([&] { return hub->run().turn() != nullptr; });
        for (int taps = 0; hub->run().turn() && taps < 800; ++taps) {
            world->tap({100.0 + whim_() % 600, 100.0 + whim_() % 400});
            step(4);
        }
        stepUntil([&] { return !hub->prizes().showing() && (!hub->run().turn() || hub->run().turn()->live()); });
        const bool gameOver = !hub->run().turn();
        if (gameOver)
            step(40);
        else
            escape();
        tap(gameOver ? "gameOver.backToMenu" : "quitPanel.yesButton");
        step(12);
        return gameOver;
    }

    void passGate() {
        tap("splashControls1.likeButton");
        const Clip& gate = hub->getLinksClip()->child("gate");
        const std::string question = players::textIn(gate.child<TextField>("question"));
        for (char digit : std::to_string((question[0] - '0') * (question[4] - '0')))
            tap(gate.child(std::string("num_") + digit));
        tap(gate.child("enter"));
    }

    /// Says yes to one of the shop's offers and watches the prize to its end.
    void buy(const std::string& offer) {
        tap("shopWindow." + offer + ".buyButton");
        step(12);
        tap("shopWindow.confirmPurchase.buyButton");
        stepUntil([&] { return !hub->prizes().showing(); });
    }

private:
    std::mt19937 whim_;
};

TEST_F(Journey, FromAFirstLaunchToPrizesThatOutlastARelaunch) {
    conditions.screen = wideScreen;
    keepStore();
    launch();
    step(40);
    passGate();
    EXPECT_THAT(players::textIn(*hub->getLinksClip()), HasSubstr("Schools"));
    tap(hub->getLinksClip()->child("popupControls.closeButton"));

    tap("splashControls2.playButton");
    ASSERT_TRUE(hub->getAboutClip());
    tap(hub->getAboutClip()->child("playControls.playButton"));

    constexpr int stickerAndGame = 3 + 10;
    int earned = 0;
    bool sawGameOver = false;
    for (int runs = 0; earned < stickerAndGame || !sawGameOver; ++runs) {
        ASSERT_LT(runs, 100);
        sawGameOver |= playRun();
        earned += hub->run().stars();
    }
    const hub::Progress beforeShopping = hub->progress();
    EXPECT_EQ(beforeShopping.total, earned);

    tap("shopControls.shopButton");
    step(12);
    buy("item0");
    buy("item1");
    const hub::Progress atTheEnd = hub->progress();
    EXPECT_EQ(atTheEnd.wallet(), earned - stickerAndGame);
    EXPECT_EQ(atTheEnd.stickersBought(), beforeShopping.stickersBought() + 1);
    EXPECT_EQ(atTheEnd.levelsBought, beforeShopping.levelsBought + 1);
    EXPECT_TRUE(atTheEnd.achievementsUnlocked[1]) << "ten stars";

    launch();
    EXPECT_EQ(hub->progress(), atTheEnd);
}

TEST(Soak, MashingMeetsNoErrorAndNoDeadEnd) {
    EXPECT_GT(players::soak(5000, {}).turns, 0);
}

} // namespace
