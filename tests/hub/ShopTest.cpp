/*
 * Follows stars as they are spent: the shop takes the price, the prize appears in a bubble, and
 * albums, wallet and achievements have to agree with it afterwards. StarShop tests begin from a
 * chosen Progress, whose counts of stickers and games set the next prices. A bubble has to be
 * waited out before the shop is used again, which is what untilBubbleGone() is for. The Badges
 * tests check the thresholds of the achievements and then the timing of their announcements.
 */
#include "support/MenuApp.h"

namespace {

using namespace com;
using namespace com::hub;
using namespace testing;

class StarShop : public support::MenuApp {
protected:
    void openShop(const Progress& progress) {
        openMenu(progress);
        tap("shopControls.shopButton");
    }
    Clip& bubble() const { return hub->child("prizeBubble"); }
};

TEST_F(StarShop, WhatIsBoughtIsInTheAlbumsAndIsStillThereAfterARelaunch) {
    keepStore();
    // Both counts stand one below a price step, and 14 stars pay for exactly one of each: 14 - 10
    // - 3 leaves 1. The purchases lift the next prices to 5 and 15.
    openShop(withStickers(9, {.total = 14, .levelsBought = 4}));
    tap("shopWindow.item0.buyButton");
    EXPECT_EQ(textOf("shopWindow.confirmPurchase.popupText"), "Buy a sticker for 3 stars?");
    // Choosing another offer while the first question is still up replaces it. Closing the
    // question costs nothing.
    tap("shopWindow.item1.buyButton");
    EXPECT_EQ(textOf("shopWindow.confirmPurchase.popupText"), "Buy a new game for 10 stars?");
    tap("shopWindow.confirmPurchase.closeButton");
    EXPECT_EQ(textOf("shopWindow.currentScore"), "= 14");

    buy("item1");
    EXPECT_EQ(bubble().child("prize.rewards").currentLabel(), "HowManyAtHome");
    untilBubbleGone();
    buy("item0");
    // Frames count from 1 and stickers from 0, hence the minus one. The number is read from the
    // bubble so that the album can be checked for the same sticker.
    const int sticker = bubble().child("prize.rewards").currentFrame() - 1;
    untilBubbleGone();
    EXPECT_EQ(textOf("shopWindow.currentScore"), "= 1");
    EXPECT_EQ(textOf("shopWindow.item0.starCost"), "5");
    EXPECT_FALSE(reachable("shopWindow.item0.buyButton") || reachable("shopWindow.item1.buyButton"));
    tap("shopWindow.closeButton");

    // The first pass looks at the app that made the purchases, the second at a relaunched one.
    for (int launches = 1; launches <= 2; ++launches, relaunch()) {
        SCOPED_TRACE(launches);
        EXPECT_EQ(progress().wallet(), 1);
        openStickers();
        EXPECT_EQ(textOf("stickerAlbum.stickerLog"), "= 10/100");
        // Ten stickers share a page and the album opens one page before the first of them, so
        // sticker 37 takes four taps.
        for (int page = 0; page <= sticker / 10; ++page) tap("stickerAlbum.forwardPage");
        // The mark for a new sticker shows on the first look and must be gone after the relaunch.
        EXPECT_EQ(hub->child(numbered("stickerAlbum.n", sticker)).visible(), launches == 1);
        tap(numbered("stickerAlbum.r", sticker));
        EXPECT_TRUE(hub->child(numbered("stickerAlbum.r", sticker)).playing());
        closeAlbum();

        openGames();
        EXPECT_EQ(scrollTo(gamesAlbum(), "HowManyAtHome").currentFrame(), GameList::restFrame);
        EXPECT_EQ(gamesAlbum().child("gameList.MatchTheCaption").currentFrame(), GameList::lockedFrame);
        closeAlbum();

        tap("achievementControls.achievementButton");
        // Achievement 1 asks for 10 stars in total, 8 for five games and 12 for ten stickers.
        // Spending doesn't lower the total, so the first holds with 1 star left.
        for (int num = 0; num < achievementNum; ++num)
            EXPECT_EQ(topPanel().child(numbered("tick", num)).visible(), num == 1 || num == 8 || num == 12) << num;
    }
}

// Sticker prices step up at every tenth sticker owned and game prices at every fifth, so the pairs
// sit on either side of a step. The last of each list asks for a price with everything sold, which
// must still give an answer.
TEST_F(StarShop, PricesRiseInTiers) {
    for (const auto& [owned, price] : {std::pair{0, 3}, {9, 3}, {10, 5}, {39, 10}, {89, 22}, {90, 25}, {100, 25}})
        EXPECT_EQ(getStickerPrice(withStickers(owned)), price) << owned;
    for (const auto& [owned, price] : {std::pair{0, 10}, {4, 10}, {5, 15}, {19, 25}, {20, 30}, {22, 30}})
        EXPECT_EQ(getGamePrice({.levelsBought = owned}), price) << owned;
}

TEST_F(StarShop, TheLastOfEachSellsOutAndAnExactWalletIsEnough) {
    // The hundredth sticker costs 25 and the last game 30, which is all 55 stars. With 99 stickers
    // owned, the draw has to hit the one that remains.
    openShop(withStickers(99, {.total = 55, .levelsBought = 21}));
    for (const std::string offer : {"item0", "item1"}) {
        buy(offer);
        untilBubbleGone();
        EXPECT_FALSE(hub->find("shopWindow." + offer + ".buyButton"));
    }
    EXPECT_EQ(progress().stickersUnlocked.back().number, 99);
    EXPECT_EQ(progress().wallet(), 0);
    EXPECT_TRUE(hub->child("gamesButton.star1").visible());
}

TEST_F(StarShop, TheBubbleDucksTheMusicAndCanBeCutShortOnceItHasBeenSeen) {
    openShop({.total = 3});
    buy("item0");
    EXPECT_EQ(hub->music().currentVolume(), 0.25);
    // On frame 17 a tap is still ignored and the bubble plays on. One frame later the same tap
    // jumps ahead to 132, where the ending begins.
    step(15);
    tap(bubble());
    EXPECT_EQ(bubble().currentFrame(), 17);
    step();
    tap(bubble());
    EXPECT_EQ(bubble().currentFrame(), 132);
    untilBubbleGone();
    EXPECT_EQ(hub->music().currentVolume(), 1);
    EXPECT_EQ(timesHeard("jackpot"), 1);
}

TEST_F(StarShop, APrizeWonInPlayIsSavedAtOnceAndItsBubbleLastsAsLongAsOnTheMenu) {
    openMenu();
    hub->run().startGame(findLevel("BalancingStacks"));
    stepUntil([&] { return hub->run().turn() && hub->run().turn()->live(); });
    hub->prizes().addUnlock(Unlock::Level);
    // Read while the bubble is still to come, so the prize doesn't depend on the bubble finishing.
    EXPECT_EQ(Progress::load().levelsBought, 1);
    // Play runs at 12 frames a second, as the last check confirms, while the bubble is timed for
    // 24. A bubble of 240 frames must therefore be gone after about 120 steps.
    EXPECT_NEAR(untilBubbleGone() / 12.0, bubble().totalFrames() / 24.0, 0.1);
    EXPECT_EQ(timesHeard("jackpot"), 1);
    EXPECT_EQ(stage().frameRate(), 12);
}

TEST_F(StarShop, APrizeOfWhatHasSoldOutInTheMeantimeGivesNothing) {
    openMenu(withStickers(stickerCount, {.levelsBought = lockedNum}));
    const Progress before = progress();
    // With everything owned there is nothing to hand out, so neither kind may open an empty bubble
    // or raise a count.
    for (Unlock kind : {Unlock::Sticker, Unlock::Level}) hub->prizes().addUnlock(kind);
    EXPECT_FALSE(hub->prizes().showing());
    EXPECT_EQ(progress(), before);
}

TEST_F(StarShop, OpenedAsARunStartsItStillLetsBackQuit) {
    openMenu();
    tap("startButton");
    // The shop is opened between the tap on start and the first turn, so the run begins with the
    // shop in front. Back must still bring up the quit panel.
    tap("shopControls.shopButton");
    stepUntil([&] { return hub->run().turn(); });
    escape();
    tap("quitPanel.yesButton");
    EXPECT_TRUE(reachable("startButton"));
}

using Badges = support::MenuApp;

TEST_F(Badges, EachIsMetFromItsThreshold) {
    // Tries each achievement at its threshold and at one less, so a limit that is off by one fails
    // on one side or the other.
    const auto check = [](AchievementType type, const std::function<Progress(int)>& with,
                          std::initializer_list<std::pair<int, int>> thresholds) {
        for (const auto& [num, threshold] : thresholds) {
            EXPECT_THAT(achievementsMet(type, with(threshold)), Contains(num));
            EXPECT_THAT(achievementsMet(type, with(threshold - 1)), Not(Contains(num)));
        }
    };
    // Every game has been played 10 times except the last, which gets n. At 9 a single game holds
    // achievement 11 back.
    const auto withOneCount = [](int n) {
        Progress progress{.playCount = std::vector(levels().size(), 10)};
        progress.playCount.back() = n;
        return progress;
    };
    using enum AchievementType;
    check(Stars, [](int n) { return Progress{.total = n}; }, {{1, 10}, {2, 50}, {3, 100}, {4, 500}});
    check(Stars, [](int n) { return Progress{.best = n}; }, {{5, 50}, {6, 100}});
    check(Stars, withOneCount, {{11, 10}});
    check(Unlocks, [](int n) { return Progress{.levelsBought = n}; }, {{8, 5}, {9, 10}, {10, 22}});
    check(Unlocks, [](int n) { return withStickers(n); }, {{12, 10}, {13, 30}, {14, 70}, {15, 100}});
    // These two are met with an empty Progress, so nothing stored decides them, only the type that
    // is asked for.
    EXPECT_THAT(achievementsMet(Balloon, {}), ElementsAre(0));
    EXPECT_THAT(achievementsMet(QuickAnswer, {}), ElementsAre(7));
}

TEST_F(Badges, ThoseAlreadyEarnedAreAnnouncedOneAfterAnotherAndOnlyOnce) {
    keepStore();
    // A total of 120 earns 1, 2 and 3, and a best of 55 earns 5, which makes the four
    // announcements.
    launchWith({.best = 55, .total = 120});
    const Clip& popup = hub->child("achievement");
    for (const auto& [num, rate] : {std::pair{1, 12}, {2, 24}, {3, 60}, {5, 12}}) {
        SCOPED_TRACE(num);
        // The rate changes between announcements because the waits are meant in seconds: the pause
        // before one is 13 steps at 12 frames a second and 61 at 60.
        stage().setFrameRate(rate);
        // A second out of sight, and four seconds at rest from the frame on which it arrives.
        EXPECT_EQ(stepUntil([&] { return popup.visible(); }), rate + 1);
        EXPECT_EQ(popup.child("popup").currentFrame(), num + 1);
        stepUntil([&] { return popup.x() == 800; });
        EXPECT_EQ(stepUntil([&] { return popup.alpha() < 1; }), 4 * rate);
        stepUntil([&] { return !popup.visible(); });
    }
    EXPECT_EQ(timesHeard("GlimmetRight5Sound"), 4);
    // The store is kept, so this launch knows what was announced. Thirty steps are more than the
    // 13 after which a first popup would show at 12 frames a second.
    launch();
    step(30);
    EXPECT_FALSE(hub->child("achievement").visible());
}

} // namespace
