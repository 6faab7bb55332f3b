/*
 * Drives the complete app through taps and drags, from first launch through play, shopping, albums
 * and settings, and then launches it again to compare what was kept. The fixture's helpers each
 * perform one errand and mostly wait until the app is ready for the next, so their order matters.
 * Two further tests run a shorter journey with one sound or picture damaged or missing and count
 * the reported errors. A last one mashes at random.
 */
#include "players/Soak.h"
#include "support/MenuApp.h"
#include "support/SpoiltCopy.h"

#include <random>

namespace {

using namespace com;
using namespace testing;

/// The whole app with its real activities, as a family would use it, by the pointer alone.
class Journey : public support::MenuApp {
protected:
    /// Taps about the play area, as a very young child does, and returns to the menu. Tapping alone never ends some
    /// untimed activities, so the run may be quit. Returns whether it came to a game over.
    bool playRun() {
        tap("startButton");
        stepUntil([&] { return hub->run().turn() != nullptr; });
        // The limit is 800 taps at 4 steps each, 3200 steps, for runs that tapping does not end.
        for (int taps = 0; hub->run().turn() && taps < 800; ++taps) {
            // The taps fall at x from 100 to 699 and y from 100 to 499.
            world->tap({100.0 + whim_() % 600, 100.0 + whim_() % 400});
            step(4);
        }
        // Quitting needs a live turn and no prize on show. The run can also end during this wait,
        // so the game over is read afterwards.
        stepUntil([&] { return !hub->prizes().showing() && (!hub->run().turn() || hub->run().turn()->live()); });
        const bool gameOver = !hub->run().turn();
        if (gameOver) {
            step(40);
            tap("gameOver.backToMenu");
        } else {
            quitRun();
        }
        step(12);
        return gameOver;
    }

    void quitRun() {
        stepUntil([&] { return reachable("menuControls.backButton"); });
        tap("menuControls.backButton");
        tap("quitPanel.yesButton");
    }

    void passGate() {
        tap("splashControls1.likeButton");
        const Clip& gate = hub->getLinksClip()->child("gate");
        const std::string question = players::textIn(gate.child<TextField>("question"));
        // Both factors are single digits, at positions 0 and 4 of the question. With 3 and 4
        // there, the product 12 is keyed as num_1 and num_2, then enter.
        for (char digit : std::to_string((question[0] - '0') * (question[4] - '0')))
            tap(gate.child(std::string("num_") + digit));
        tap(gate.child("enter"));
    }

    /// Says yes to one of the shop's offers and watches the prize to its end.
    void buyAndWatch(const std::string& offer) {
        tap("shopWindow." + offer + ".buyButton");
        step(12);
        tap("shopWindow.confirmPurchase.buyButton");
        untilBubbleGone();
    }

    /// Pages through the sticker album to the sticker and taps it. Returns whether it was marked new.
    bool tapInStickerAlbum(int number) {
        openStickers();
        const Clip& album = hub->child("stickerAlbum");
        for (int pages = 0; !album.find(numbered("r", number)); ++pages) {
            // The error stops the paging if the sticker is on none of the pages.
            if (pages == 10) throw Error("No page shows the sticker");
            tap(album.child("forwardPage"));
        }
        // The mark has to be read before the tap, because tapping the sticker clears it.
        const bool wasNew = album.child(numbered("n", number)).visible();
        tap(album.child(numbered("r", number)));
        EXPECT_TRUE(album.child(numbered("r", number)).playing()) << "a silhouette does not play";
        tap(album.child("closeAlbum"));
        untilMenuIsBack();
        return wasNew;
    }

    /// Opens the games album and scrolls to the activity's button.
    Clip& findInGamesAlbum(std::string_view name) {
        openGames();
        return scrollTo(gamesAlbum(), std::string(name));
    }
    void closeGamesAlbum() {
        tap(gamesAlbum().child("closeGames"));
        untilMenuIsBack();
    }
    void untilMenuIsBack() {
        stepUntil([&] { return hub->child("menuControls").visible(); });
    }

    /// The subjects, the levels of difficulty, the timer, the music and one activity.
    void changeEverySetting() {
        tap("shopControls.subjects");
        tapOnPanel("range0");
        tapOnPanel("closeButton");

        tap("menuControls.settingsButton");
        const Point handle = topPanel().child("difficultyScroller.slider1").localToStage();
        drag(handle, 61.5);
        tapOnPanel("difficultyScroller.lvlUp2.downStars");
        tapOnPanel("timerButton");
        tapOnPanel("audioButton");
        // One tap on a listed activity switches it off; its name is later expected in
        // levelsDisabled.
        tap(scrollTo(topPanel(), "SaveTheBirds"));
        tapOnPanel("closeButton");
    }

    /// Each badge shows its tick exactly when it has been won.
    void expectTicksAsWon() {
        tap("achievementControls.achievementButton");
        for (int num = 0; num < hub::achievementNum; ++num)
            EXPECT_EQ(topPanel().child(numbered("tick", num)).visible(), progress().achievementsUnlocked[num]) << num;
        tapOnPanel("closeButton");
    }

private:
    // The generator keeps its default seed, so the taps follow the same sequence each time the
    // test runs.
    std::mt19937 whim_;
};

TEST_F(Journey, FromAFirstLaunchToPrizesAndSettingsThatOutlastARelaunch) {
    conditions.screen = wideScreen;
    // The store has to be kept from before the first launch, so that the second launch below finds
    // the same progress.
    keepStore();
    launch();
    step(40);
    passGate();
    EXPECT_THAT(players::textIn(*hub->getLinksClip()), HasSubstr("Schools"));
    tap(hub->getLinksClip()->child("popupControls.closeButton"));

    tap("splashControls2.playButton");
    ASSERT_TRUE(hub->getAboutClip());
    tap(hub->getAboutClip()->child("playControls.playButton"));

    // One sticker costs 3 stars and one game 10.
    constexpr int stickerAndGame = 3 + 10;
    int earned = 0;
    bool sawGameOver = false;
    // The loop needs both enough stars for the two purchases and at least one run that reached its
    // game over; the assertion limits it to 100 runs.
    for (int runs = 0; earned < stickerAndGame || !sawGameOver; ++runs) {
        ASSERT_LT(runs, 100);
        sawGameOver |= playRun();
        // The stars are still readable from the run after the return to the menu, and the next run
        // starts its own count.
        earned += hub->run().stars();
    }
    // A copy is taken, since the purchases below change the live progress.
    const hub::Progress beforeShopping = progress();
    EXPECT_EQ(beforeShopping.total, earned);
    EXPECT_TRUE(beforeShopping.achievementsUnlocked[1]) << "ten stars";

    tap("shopControls.shopButton");
    step(12);
    buyAndWatch("item0");
    buyAndWatch("item1");
    tap("shopWindow.closeButton");
    EXPECT_EQ(progress().wallet(), earned - stickerAndGame);
    ASSERT_EQ(progress().stickersBought(), beforeShopping.stickersBought() + 1);
    ASSERT_EQ(progress().levelsBought, beforeShopping.levelsBought + 1);

    const int sticker = progress().stickersUnlocked.back().number;
    // Locked games are bought in list order, so the newest one sits at levelsBought - 1.
    const hub::LevelEntry& game = hub::levelsLocked()[progress().levelsBought - 1];
    EXPECT_TRUE(tapInStickerAlbum(sticker));
    Clip& button = findInGamesAlbum(game.gameName);
    EXPECT_EQ(button.currentFrame(), hub::GameList::restFrame);
    tap(button);
    stepUntil([&] { return hub->run().turn() != nullptr; });
    EXPECT_EQ(hub->run().turn()->row().gameName, game.gameName);
    quitRun();
    // After quitting a game chosen in the album, the app returns to the album and not to the plain
    // menu, so it must be closed by hand.
    stepUntil([&] { return gamesAlbum().y() == 24; });
    closeGamesAlbum();

    changeEverySetting();
    expectTicksAsWon();
    const hub::Progress atTheEnd = progress();
    // One subject is off after the tap on range0, and the slider and star button have set the two
    // difficulty values.
    EXPECT_THAT(atTheEnd.subjectsOn, ElementsAre(false, true, true));
    EXPECT_THAT(atTheEnd.difficultyProgression, ElementsAre(0, 29));
    EXPECT_FALSE(atTheEnd.timed);
    EXPECT_THAT(atTheEnd.levelsDisabled, Contains("SaveTheBirds"));

    launch();
    enterMenu();
    EXPECT_EQ(progress(), atTheEnd);
    // The earlier tap cleared the mark, and the cleared state must have been saved.
    EXPECT_FALSE(tapInStickerAlbum(sticker)) << "it was seen before the relaunch";
    EXPECT_EQ(findInGamesAlbum(game.gameName).currentFrame(), hub::GameList::restFrame);
    // A disabled activity disappears from the games album but stays in the settings list, where
    // its tick is off.
    EXPECT_FALSE(gamesAlbum().find("gameList.SaveTheBirds"));
    closeGamesAlbum();
    tap("menuControls.settingsButton");
    EXPECT_EQ(topPanel().child("timerButton.icon").currentFrame(), 1);
    EXPECT_EQ(topPanel().child("gameList.SaveTheBirds.gameTick").currentFrame(), hub::GameList::tickOffFrame);
    tapOnPanel("closeButton");
    expectTicksAsWon();
}

TEST_F(Journey, ASoundThatCannotBeReadIsToldOfOnceAndPlayGoesOn) {
    using Fault = support::SpoiltCopy::Fault;
    for (const char* sound : {"Click", "Whoosh", "StartMusic", "Tune5", "jackpot"})
        for (const Fault fault : {Fault::Damaged, Fault::Gone}) {
            SCOPED_TRACE(sound + std::string(fault == Fault::Gone ? " gone" : " damaged"));
            // The spoilt copy lives until the end of the round, so the folder it provides outlasts
            // the launch and the play that read from it.
            const support::SpoiltCopy sounds("library/sounds", sound + std::string(".mp3"), fault);
            conditions.soundsFolder = sounds.path();
            Progress saved;
            // Three stars pay for exactly one sticker, so the shop can be tested without playing
            // first.
            saved.total = 3;
            launchWith(saved);
            step(40);
            enterMenu();
            ASSERT_TRUE(hub->child("menuControls").visible());
            tap("shopControls.shopButton");
            step(12);
            buyAndWatch("item0");
            tap("shopWindow.closeButton");
            EXPECT_EQ(progress().stickersBought(), 1);
            tap("startButton");
            stepUntil([&] { return hub->run().turn() && hub->run().turn()->live(); });
            step(24);
            quitRun();
            untilMenuIsBack();
            // Exactly one error is expected, although the round goes through menu, shop and play.
            EXPECT_THAT(world->errors(), ElementsAre(HasSubstr(sound + std::string(".mp3"))));
            // The expected error is removed so that the next round begins with an empty list.
            world->errors().clear();
        }
}

TEST_F(Journey, APictureThatCannotBeReadIsToldOfOnceAndItsButtonsStillAnswer) {
    using Fault = support::SpoiltCopy::Fault;
    for (const Fault fault : {Fault::Damaged, Fault::Gone}) {
        SCOPED_TRACE(fault == Fault::Gone ? "gone" : "damaged");
        const support::SpoiltCopy pictures("library/pictures", "hub/menu/buttons.svg", fault);
        conditions.picturesFolder = pictures.path();
        launch();
        step(40);
        enterMenu();
        // Drawing three times, 12 steps apart, gives the bad picture several chances to be
        // reported again.
        for (int frames = 0; frames < 3; ++frames) {
            world->snapshot(120);
            step(12);
        }
        tap("startButton");
        stepUntil([&] { return hub->run().turn() && hub->run().turn()->live(); });
        world->snapshot(120);
        quitRun();
        untilMenuIsBack();
        EXPECT_THAT(world->errors(), ElementsAre(HasSubstr("hub/menu/buttons.svg")));
        world->errors().clear();
    }
}

TEST(Soak, MashingMeetsNoErrorAndNoDeadEnd) {
    // The count of turns shows that the mashing got as far as playing and did not just stay in the
    // menu.
    EXPECT_GT(players::soak(5000, {}).turns, 0);
}

} // namespace
