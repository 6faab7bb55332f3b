/*
 * Tests the menu screen, its panels and its two albums, mostly by taps and drags at the places a
 * player would touch. Most tests open the menu with a prepared Progress, act, and step the world a
 * known number of frames before they look. Exact frames and positions are compared, so the counts
 * of steps are part of what is tested. State that must last is checked by reopening a panel or
 * loading the saved progress again.
 */
#include "art/hub/Stickers.h"
#include "com/hub/SteadyClip.h"
#include "support/MenuApp.h"

#include <set>

namespace {

using namespace com;
using namespace com::hub;
using namespace testing;

class MenuScreen : public support::MenuApp {
protected:
    Clip& stickers() const { return hub->child("stickerAlbum"); }
    Clip& gameList() const { return gamesAlbum().child("gameList"); }
};

TEST_F(MenuScreen, TheStartButtonBeginsARunOneFrameBeforeItsAnimationEnds) {
    openMenu();
    Clip& start = hub->child("startButton");
    // The press begins on the button but is released 200 away, so it does not count as a tap.
    drag(start.position(), 200);
    EXPECT_EQ(start.currentFrame(), 1) << "sliding off starts nothing";

    tap(start);
    escape();
    // Once the start has been tapped, the way back and the other buttons must do nothing while the
    // animation runs.
    for (const char* panel : {"shopControls.shopButton", "shopControls.subjects", "stickerButton"}) tap(panel);
    EXPECT_FALSE(hub->menu().closeTopPanel());
    // An animation of 30 frames with its go label on frame 5 would leave the menu after 30 - 1 - 5
    // = 24 steps.
    EXPECT_EQ(stepUntil([&] { return !hub->onMenu(); }), start.totalFrames() - 1 - start.frameOf("go"));
    EXPECT_EQ(hub->currentFrame(), Glimmet::playFrame);
    EXPECT_EQ(timesHeard("Tune5"), 1);

    stepUntil([&] { return hub->run().turn(); });
    for (const char* name : {"menuBG", "startButton", "stickerButton", "buttonStar0"})
        EXPECT_FALSE(hub->child(name).visible()) << name;
}

TEST_F(MenuScreen, ABurstOfStarsNeverCallsTheStartOff) {
    // Starting after 10, 20 and so on up to 140 frames meets the star animation at 14 different
    // moments.
    for (int wait = 10; wait < 150; wait += 10) {
        openMenu();
        step(wait);
        tap("startButton");
        // The shop no longer opens, and so cannot set the stars going again as it closes.
        tap("shopControls.shopButton");
        step(24);
        EXPECT_FALSE(hub->onMenu()) << wait;
    }
}

TEST_F(MenuScreen, ADoubleTapOnTheWayBackDoesNotOpenWhatTheSplashHasThere) {
    // The splash's settings button lies where the menu's way back was. Both taps come within a frame, as a quick
    // double click does.
    openMenu();
    // The point is worked out while the menu is still showing, and both taps use it with no step
    // between them.
    const Point place = players::touchPoint(hub->child("menuControls.backButton")).value();
    world->tap(place);
    world->tap(place);
    step(40);
    EXPECT_FALSE(hub->onMenu());
    EXPECT_EQ(hub->getDialogClip(), nullptr);
}

TEST_F(MenuScreen, EachPanelTakesAllInputUntilBackClosesIt) {
    conditions.screen = {1400, 600};
    openMenu();
    for (const char* opener : {"stickerButton", "gamesButton", "shopControls.shopButton", "shopControls.subjects",
                               "achievementControls.achievementButton", "menuControls.settingsButton"}) {
        SCOPED_TRACE(opener);
        // With 0 further steps the panel is tested just after the tap, and with 60 once it has had
        // time to settle.
        for (int frames : {0, 60}) {
            tap(opener);
            step(frames);
            for (const char* under : {"startButton", "gamesButton", "menuControls.backButton"})
                EXPECT_FALSE(reachable(under)) << under;
            escape();
            step(60);
            ASSERT_TRUE(hub->onMenu());
            EXPECT_TRUE(reachable("startButton") && reachable("menuControls.backButton"));
            // The sticker album runs at 12 frames a second, so closing a panel must bring the rate
            // back to 24.
            EXPECT_EQ(stage().frameRate(), 24);
        }
    }
    // With no panel open the same key leaves the menu. Coming back and opening an album shows that
    // nothing stayed blocked.
    escape();
    step(2);
    enterMenu();
    openStickers();
}

TEST_F(MenuScreen, FallingStarsSpellOutTheLifetimeTotalAndHangWhileTheShopIsOpen) {
    const auto bigMediumSmall = [&] {
        std::array<int, 3> counts{};
        // The slots are divided by index: 0 to 10 are small stars, 11 to 20 medium and 21 to 29
        // big. A hidden star adds 0.
        for (int i = 0; i < 30; ++i)
            counts[i > 20 ? 0 : i > 10 ? 1 : 2] += hub->child(numbered("fallingStar", i)).visible();
        return counts;
    };
    openMenu({.total = 1200, .starsSpent = 201});
    // The wallet holds 1200 - 201 = 999, which would show nine of each size. Nine big stars alone
    // therefore come from the total, whose hundreds stop at nine.
    EXPECT_THAT(bigMediumSmall(), ElementsAre(9, 0, 0));
    EXPECT_EQ(hub->child("menuBG").currentFrame(), 2) << "the wallet is full";

    openMenu({.total = 347});
    // A total of 347 gives 3 hundreds, 4 tens and 7 ones.
    EXPECT_THAT(bigMediumSmall(), ElementsAre(3, 4, 7));
    EXPECT_EQ(hub->child("menuBG").currentFrame(), 1);
    const Clip& star = hub->child("fallingStar0");
    // The star must be above the start button when the shop opens, so that it is caught in the
    // middle of its fall.
    stepUntil([&] { return star.y() < hub->child("startButton").y(); });
    const Point inFlight = star.position();
    tap("shopControls.shopButton");
    step(5);
    EXPECT_EQ(star.position(), inFlight);
    escape();
    stepUntil([&] { return star.y() >= 1000; });
}

TEST_F(MenuScreen, CharactersKeepTheirPaceAtEveryFrameRate) {
    launch();
    const Art steady = Symbol::of<SteadyClip>()
                           .child("actor", Symbol().lastFrame(100))
                           .child("still", Symbol().lastFrame(9).stopAt(1));
    for (int rate : {12, 24, 60}) {
        const Clip& clip = stage().addChild(steady.createClip());
        stage().setFrameRate(rate);
        step(2 * rate);
        // Two seconds bring the actor from frame 1 to frame 25, which is 12 frames a second
        // whatever the stage rate. At 60 that is one frame for every fifth step.
        EXPECT_EQ(clip.child("actor").currentFrame(), 25) << rate;
        EXPECT_EQ(clip.child("still").currentFrame(), 1);
    }
}

TEST_F(MenuScreen, TheStickerAlbumTurnsOnAQuickLongSwipeAndAlwaysOpensAtItsCover) {
    openMenu(withStickers(7));
    openStickers();
    EXPECT_EQ(stage().frameRate(), 12);
    EXPECT_EQ(textOf("stickerAlbum.stickerLog"), "= 7/100");
    struct Swipe {
        double travel;
        int frames;
        int lands;
    };
    // The swipes run in sequence, each from the page where the last one ended. A travel of 200 or
    // a swipe of 24 frames does not turn the page, while 201 in 23 frames does. Swiping right on
    // the cover leaves it there.
    for (const auto [travel, frames, lands] :
         {Swipe{201, 1, 1}, {-200, 1, 1}, {-201, 24, 1}, {-201, 23, 2}, {-300, 1, 3}, {201, 1, 2}}) {
        drag({400, 360}, travel, frames);
        EXPECT_EQ(stickers().currentFrame(), lands) << travel << " in " << frames;
    }
    while (reachable("stickerAlbum.forwardPage")) tap("stickerAlbum.forwardPage");
    EXPECT_EQ(textOf("stickerAlbum.pageNum"), "Page 10 / 10");
    closeAlbum();
    openStickers();
    EXPECT_EQ(stickers().currentFrame(), 1);
}

TEST_F(MenuScreen, AHandPointsAtTheHighestNewStickerUntilItIsTapped) {
    // The stickers are listed in the order of unlocking, so sticker 1 is entry 1 of the saved list
    // that is checked below.
    openMenu({.stickersUnlocked = {{8, true}, {1, true}, {4, false}}});
    openStickers();
    tap("stickerAlbum.forwardPage");
    const auto shown = [&](const char* stem) {
        std::vector<int> numbers;
        for (int n = 0; n < 10; ++n)
            if (stickers().child(numbered(stem, n)).visible()) numbers.push_back(n);
        return numbers;
    };
    EXPECT_THAT(shown("n"), ElementsAre(1, 8));
    EXPECT_THAT(shown("h"), ElementsAre(1));

    tap("stickerAlbum.r0");
    EXPECT_FALSE(stickers().child("r0").playing());
    // A sticker that has not been won is tinted fully black and does not react to a tap.
    EXPECT_EQ(stickers().child("r0").colourTransform(), ColourTransform::tint(0, 1));
    tap("stickerAlbum.r1");
    EXPECT_THAT(shown("n"), ElementsAre(8));
    EXPECT_THAT(shown("h"), IsEmpty());
    // The progress is loaded afresh, so the cleared mark must already have been saved by the tap.
    EXPECT_FALSE(Progress::load().stickersUnlocked[1].isNew);

    tap("stickerAlbum.backPage");
    // The hand moves to the next new sticker when the page is opened again, not as soon as the
    // first one is tapped.
    tap("stickerAlbum.forwardPage");
    EXPECT_THAT(shown("h"), ElementsAre(8));
}

TEST_F(MenuScreen, AllHundredStickersDifferAndPlayOnceWhenTapped) {
    openMenu(withStickers(100));
    EXPECT_TRUE(hub->child("stickerButton.star0").visible());
    openStickers();
    EXPECT_EQ(textOf("stickerAlbum.stickerLog"), "=100/100");
    std::set<std::vector<std::string>> looks;
    // The cover comes first, so each round turns the page before it looks for its stickers.
    for (int first = 0; first < stickerCount; first += art::hub::stickersPerPage) {
        tap("stickerAlbum.forwardPage");
        const std::vector<Clip*> page = stickers().series("r", first);
        // Looks are compared by the names of the pictures in a sticker, so two stickers built from
        // the same pictures would count as one.
        for (const Clip* sticker : page) looks.insert(players::pictureNamesIn(*sticker));
        for (const Clip* sticker : page) tap(*sticker);
        EXPECT_THAT(page, Each(Property(&Clip::playing, true)));
        step(24);
        EXPECT_THAT(page, Each(AllOf(Property(&Clip::playing, false), Property(&Clip::currentFrame, 1))));
    }
    EXPECT_EQ(looks.size(), 100);
}

TEST_F(MenuScreen, TheGamesListIsDraggedFlungAndHeldWithinItsEnds) {
    openMenu();
    openGames();
    const Point first = players::touchPoint(gameList().child("LetterBits")).value();
    drag(first, -23);
    step(10);
    // After the drag of 23 the list glides on by steps that shrink by 5: 23, 18, 13, 8 and 3,
    // together 65. It comes to rest at 80 - 23 - 65 = -8, well within the 10 steps.
    EXPECT_EQ(gameList().x(), 80 - 23 - (23 + 18 + 13 + 8 + 3));
    EXPECT_TRUE(hub->onMenu()) << "a drag chooses nothing";

    // Pressing outside the list and letting go on a game must not choose that game.
    stage().press({400, 60});
    stage().release(first);
    EXPECT_TRUE(hub->onMenu()) << "nor does a press that began elsewhere";

    drag(first, 500);
    EXPECT_EQ(gameList().x(), 80);
    stage().press(players::touchPoint(gamesAlbum().child("scrollRight")).value());
    step(400);
    stage().release(stage().pointer());
    // Holding the arrow for 400 steps takes the list to its far end, at 680 - 5733 = -5053, where
    // it must stop.
    EXPECT_EQ(gameList().x(), 80 + 600 - 21 * 273);
    EXPECT_FALSE(gameList().child("LetterBits").visible());
    tap(gameList().child("FlappyParrot"));
    EXPECT_TRUE(hub->onMenu()) << "it is locked";
}

TEST_F(MenuScreen, AGameChosenInTheAlbumIsPlayedAndTheAlbumComesBackAsItWasLeft) {
    // Five disabled games make the log count 37, five fewer than the 42 that can be played in all.
    Progress progress{.levelsDisabled = {"LetterBits", "LetterWrecker", "PopTheBalloons", "ReadFeed", "BorD"}};
    progress.playCount[7] = 10;
    // Ten plays earn a game its star and nine do not, so these two neighbours test both sides of
    // the limit.
    progress.playCount[8] = 9;
    openMenu(progress);
    openGames();
    EXPECT_EQ(gamesAlbum().child<TextField>("gameLog").text(), "15 / 37");
    EXPECT_TRUE(gameList().child("BalancingStacks.star").visible());
    EXPECT_FALSE(gameList().child("FeedPurples.star").visible());
    stage().press(players::touchPoint(gamesAlbum().child("scrollRight")).value());
    step(4);
    stage().release(stage().pointer());
    // Four steps on the arrow move the list from 80 to 0. This place differs from the opening one,
    // so a list that was reset would be noticed below.
    ASSERT_EQ(gameList().x(), 0);

    tap(gameList().child("BalancingStacks"));
    stepUntil([&] { return hub->run().turn() && hub->run().turn()->live(); });
    EXPECT_EQ(hub->run().turn()->row().gameName, "BalancingStacks");
    escape();
    tap("quitPanel.yesButton");
    // No step follows the tap on yes, so the album must be back in place at once, without sliding
    // in.
    EXPECT_TRUE(gamesAlbum().visible());
    EXPECT_EQ(gamesAlbum().y(), 24);
    EXPECT_EQ(gameList().x(), 0);

    closeAlbum();
    openGames();
    // The place is kept only for the return from a game; closing the album and opening it again
    // starts at 80.
    EXPECT_EQ(gameList().x(), 80);
}

} // namespace
