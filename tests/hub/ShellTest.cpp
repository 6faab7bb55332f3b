/*
 * Runs the parts of the app that surround the games: screen geometry, splash, sound, the about and
 * links screens, and the differences between devices. The Shell tests launch the app on a
 * simulated device, act through taps, Back and device signals, and move time on with step(), so
 * waits are counted in frames. A new launch replaces the app, and clips have to be looked up again
 * after it. The last test builds its own small interface to check which image files are written.
 */
#include "art/Vocabulary.h"
#include "support/App.h"

#include <filesystem>

namespace {

using namespace com;
using namespace com::app;
using namespace testing;

class Shell : public support::App {
protected:
    Clip& links() const { return *hub->getLinksClip(); }
    // The links screen must be open, because links() dereferences the hub's pointer to it.
    void type(const std::string& digits) {
        for (char digit : digits) tap(links().child(std::string("gate.num_") + digit));
    }
    // Both factors lie between 6 and 8, so the product runs from 36 to 64 and has two digits every
    // time. The pattern is checked with EXPECT because a gtest ASSERT can't be used in a function
    // that returns a value.
    std::string product() const {
        const std::string& question = links().child<TextField>("gate.question").text();
        EXPECT_THAT(question, MatchesRegex("[678] x [678] ="));
        return std::to_string((question[0] - '0') * (question[4] - '0'));
    }
    void launchOn(const std::string& system) {
        launch([&] { world->device().hardware.operatingSystem = system; });
    }
};

// The design is 800 by 600. At ratio 2 the screen shows 1200 units across, 200 more on each side,
// and passing true draws the edge in by 15, to -185. At 1.5 the edge stays at the full -50, and at
// 3.5 it stops at -285 instead of following the screen out to -650. Screens narrower than the
// design keep 0 and 800.
TEST(ScreenGeometry, EdgesAndLayoutFollowTheRatio) {
    const struct {
        double ratio, left, right;
        bool wide;
    } cases[] = {{0.6, 0, 800, false},
                 {1.4, -20, 820, false},
                 {1.5, -50, 850, true},
                 {2, -185, 985, true},
                 {3.5, -285, 1085, true}};
    for (const auto& [ratio, left, right, wide] : cases) {
        const ScreenGeometry screen(ratio);
        EXPECT_DOUBLE_EQ(screen.getStageBorder(Edge::LEFT, true), left) << ratio;
        EXPECT_DOUBLE_EQ(screen.getStageBorder(Edge::RIGHT, true), right) << ratio;
        EXPECT_EQ(screen.getWidescreen(), wide) << ratio;
    }
    EXPECT_EQ(ScreenGeometry(2).getStageBorder(Edge::LEFT), -200);
    EXPECT_EQ(ScreenGeometry(2).getStageBorder(Edge::BOTTOM, true), 585);
}

TEST_F(Shell, TheSplashFollowsTheScreenUnpromptedAndItsButtonsAreWiredOnce) {
    launch();
    // With the resize signal emptied, the splash can learn of the new size only by looking for
    // itself. The controls keep their place for 11 steps and move on the 12th, to the right edge
    // that ratio 2 gives.
    world->device().resized.clear();
    step(2);
    world->device().setScreenSize(1200, 600);
    step(11);
    EXPECT_EQ(hub->child("splashControls2").x(), 800);
    step();
    EXPECT_EQ(hub->child("splashControls2").x(), 985);
    tap("splashControls2.playButton");
    // Laying the splash out again must not wire its buttons again, or one tap would start the
    // music twice.
    EXPECT_EQ(timesHeard("StartMusic"), 1);
}

TEST_F(Shell, TheAppIsSilentInTheBackgroundAndWhenMuted) {
    launchWith({.muted = true});
    EXPECT_EQ(mixer().volume(), 0);
    world->device().deactivated.emit();
    // Unmuting in the background must not make a sound; the setting takes effect when the app
    // becomes active.
    hub->setMuted(false);
    EXPECT_EQ(mixer().volume(), 0);
    world->device().activated.emit();
    EXPECT_EQ(mixer().volume(), 1);
    EXPECT_TRUE(world->device().keptAwake);

    hub->setMuted(true);
    // A volume set while muted is remembered and heard once the mute is lifted.
    hub->setGlobalVolume(0.5);
    EXPECT_EQ(mixer().volume(), 0);
    hub->setMuted(false);
    EXPECT_EQ(mixer().volume(), 0.5);
}

TEST_F(Shell, EachDeviceFamilyHasItsOwnWays) {
    // On this system neither Back nor losing focus may do what they do elsewhere: the app keeps
    // running and its volume stays at 1.
    launchOn("iPhone OS 17");
    escape();
    world->device().deactivated.emit();
    EXPECT_FALSE(world->device().exited());
    EXPECT_EQ(mixer().volume(), 1);
    EXPECT_FALSE(hub->child("splashControls2.closeButton").visible());
    hub->setOrientation();
    // The device reports whether a turn was accepted: the default orientation is refused and a
    // landscape one allowed.
    EXPECT_FALSE(world->device().reorient(ScreenOrientation::Default));
    EXPECT_TRUE(world->device().reorient(ScreenOrientation::RotatedLeft));
    EXPECT_FALSE(hub->createWindowsFeatures());
    hub->keepAwake(true);
    EXPECT_TRUE(world->device().keptAwake);
    tap("splashControls1.likeButton");
    type(product());
    tap(links().child("gate.enter"));
    EXPECT_TRUE(links().find("linksType.appsButton2"));
    EXPECT_FALSE(links().find("linksType.schoolsButton"));

    launchOn("Windows 11");
    EXPECT_TRUE(world->device().fullScreen);
    const Clip& blocker = hub->createWindowsFeatures()->getPortraitBlocker();
    step();
    EXPECT_FALSE(blocker.visible());
    // The blocker covers the app when the screen is taller than it is wide, and it notices the
    // change on the next step.
    world->device().setScreenSize(600, 800);
    step();
    EXPECT_TRUE(blocker.visible());
}

TEST_F(Shell, AllFifteenCharactersReactAndComeToRest) {
    launch();
    step(60);
    const auto characters = hub->child("splash").series("m", 1);
    ASSERT_EQ(characters.size(), 15U);
    for (Clip* character : characters) {
        tap(*character);
        EXPECT_EQ(character->currentFrame(), 2) << character->name();
        // A clip of N frames gets from frame 2 back to 1 in N - 1 steps. The step left over would
        // carry a clip that loops on to frame 2, so this also shows that the character has
        // stopped.
        step(character->totalFrames());
        EXPECT_EQ(character->currentFrame(), 1) << character->name();
    }
}

TEST_F(Shell, SomeoneLooksAboutEveryFewSecondsUnlessAScreenIsOpen) {
    launch();
    tap("splashControls1.aboutButton");
    const auto anyoneLooking = [&] {
        const auto characters = hub->child("splash").series("m", 1);
        return std::ranges::any_of(characters, [](Clip* each) { return each->child("eyes").currentFrame() > 1; });
    };
    // The quiet stretch must be longer than the longest wait allowed below, 36 frames, or it would
    // pass by luck. Eighty frames cover that wait twice.
    for (int frame = 0; frame < 80; ++frame, step()) ASSERT_FALSE(anyoneLooking());
    escape();
    EXPECT_LE(stepUntil(anyoneLooking), 36);
    EXPECT_LE(stepUntil(std::not_fn(anyoneLooking)), 18);
}

TEST_F(Shell, TheAboutScreenComesUpByItselfOnlyOnceAndBackLeadsOut) {
    launch();
    tap("splashControls2.playButton");
    // The about screen opened itself over the menu, so the start button can't be touched. It then
    // hides popupControls; opened from its button, as further down, it hides playControls instead.
    EXPECT_FALSE(players::touchPoint(hub->child("startButton")));
    EXPECT_FALSE(players::seen(hub->getAboutClip()->child("popupControls")));
    escape();
    EXPECT_TRUE(hub->onMenu());
    tap("menuControls.backButton");
    EXPECT_EQ(stage().frameRate(), 12);
    tap("splashControls2.playButton");
    EXPECT_FALSE(hub->getAboutClip());

    tap("menuControls.aboutButton");
    EXPECT_FALSE(players::seen(hub->getAboutClip()->child("playControls")));
    tap(hub->getAboutClip()->child("popupControls.closeButton"));
    // Changed directly in memory, so that the check at the end shows leaving the app saves it. The
    // first Back goes to the splash and the second one exits.
    hub->progress().timed = false;
    escape();
    EXPECT_FALSE(world->device().exited());
    escape();
    EXPECT_TRUE(world->device().exited());
    EXPECT_FALSE(hub::Progress::load().timed);
}

TEST_F(Shell, ClosingTheAboutScreenInAGameSaysWhetherItHadBeenSeenBefore) {
    launch();
    // The first round opens the screen for the first time and gets false; having been opened then,
    // it gives true in the second. With no screen open, the call after the loop gives false as
    // well.
    for (const bool seenBefore : {false, true}) {
        hub->openAbout(false);
        EXPECT_EQ(hub->closeAboutInGame(), seenBefore);
        EXPECT_FALSE(hub->getAboutClip());
    }
    EXPECT_FALSE(hub->closeAboutInGame());
}

TEST_F(Shell, TheGateOpensOnlyToTheRightProduct) {
    launch();
    tap("splashControls1.likeButton");
    const std::string answer = product();
    const auto typed = [&] { return links().child<TextField>("gate.answer").text(); };
    // Enter is ignored while there is one digit, so 5 stays and 4 joins it; the 1 is dropped
    // because the field holds two. The result, 54, is wrong for every question, since it would
    // need a 9 as a factor.
    type("5");
    tap(links().child("gate.enter"));
    type("41");
    EXPECT_EQ(typed(), "54");
    tap(links().child("gate.enter"));
    step(30);
    EXPECT_EQ(typed(), "");
    EXPECT_TRUE(players::seen(links().child("gate.wrong")));
    EXPECT_EQ(links().child("gate.backspace").currentFrame(), 4);

    // The next digit clears the wrong-answer message. It is then taken back, so the right answer
    // starts from an empty field.
    type("0");
    EXPECT_FALSE(links().find("gate.wrong"));
    tap(links().child("gate.backspace"));
    type(answer);
    // The screen changes size with the answer typed in, and the gate must still accept it.
    world->device().setScreenSize(1280, 720);
    tap(links().child("gate.enter"));

    // This build sets no addresses: every link stands greyed and a press on it does nothing, not even a click.
    for (const char* name : {"twitterButton", "appsButton", "schoolsButton", "nurseriesButton"})
        EXPECT_EQ(links().child(std::string("linksType.") + name).currentFrame(), 4) << name;
    const int clicks = timesHeard("Click");
    tap(links().child("linksType.schoolsButton"));
    EXPECT_THAT(world->device().linksOpened, IsEmpty());
    EXPECT_EQ(timesHeard("Click"), clicks);
    escape();
    EXPECT_FALSE(hub->getLinksClip());
    EXPECT_FALSE(world->device().exited());
}

TEST_F(Shell, AnOpenScreenTakesEveryPressFromWhatLiesUnderIt) {
    // Climbs from the clip that would take the press through its parents, so a button deep inside
    // the screen counts as part of it.
    const auto within = [](const Clip& target, const Clip& screen) {
        for (const Clip* clip = &target; clip; clip = clip->parent())
            if (clip == &screen) return true;
        return false;
    };
    // "menu" and "quitPanel" are steps of their own, handled in the loop below; the other entries
    // are paths to tap.
    const std::vector<std::string> ways[] = {
        {"splashControls1.likeButton"},          {"splashControls1.settingsButton"},
        {"splashControls1.aboutButton"},         {"menu", "menuControls.aboutButton"},
        {"menu", "menuControls.settingsButton"}, {"menu", "shopControls.subjects"},
        {"menu", "startButton", "quitPanel"},
    };
    for (const PixelSize screen : {PixelSize{800, 600}, PixelSize{1400, 600}}) {
        conditions.screen = screen;
        for (const auto& taps : ways) {
            launch();
            for (const std::string& path : taps) {
                if (path == "menu")
                    enterMenu();
                else if (path == "quitPanel") {
                    // Waits for a turn in play, because the quit panel belongs to a running game.
                    stepUntil([&] { return hub->run().turn() && hub->run().turn()->live(); });
                    escape();
                } else
                    tap(path);
            }
            step(30);
            // The quit panel is found by name; any other screen is taken as the hub's last child,
            // the one drawn on top.
            const Clip& opened =
                taps.back() == "quitPanel" ? hub->child("quitPanel") : *hub->children().back()->asClip();
            // The grid spans the 1400-wide screen exactly, from -300 to 1100, so the strips beside
            // the 800-wide design are tried too. On the narrow screen those points lie off the
            // sides and must be covered all the same.
            for (double x = -300; x <= 1100; x += 25)
                for (double y = 0; y <= 600; y += 25)
                    ASSERT_TRUE(within(stage().targetAt({x, y}), opened))
                        << taps.back() << " at " << screen.width << ": " << x << ", " << y << " reaches "
                        << stage().targetAt({x, y}).name();
        }
    }
}

TEST(ImageWriter, WritesOnlyWhenSwitchedOnAndKeepsEarlierScreenshots) {
    const support::ScratchFolder documents;
    players::Simulation world({.screen = {1280, 720}});
    world.device().hardware.documentsFolder = documents.path();
    // Starts an interface with the given modes, releases the keys and lists the files now under
    // the documents folder. That folder is shared by both calls, so the first has to leave it
    // empty.
    const auto filesAfter = [&](DeveloperModes modes, std::initializer_list<platform::Key> keys) {
        const platform::Art plan = Symbol::of<AppInterface>(modes).child("splash", art::box(designArea, 0xFF0000));
        auto& root = dynamic_cast<AppInterface&>(stage().addChild(plan.createClip()));
        root.initApp();
        for (auto key : keys) stage().releaseKey(key);
        EXPECT_TRUE(root.child("splash").visible());
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(documents.path()))
            if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(documents.path()));
        return files;
    };
    EXPECT_THAT(filesAfter({}, {platform::Key::L, platform::Key::Enter}), IsEmpty());

    // Number 0 is taken in this folder alone, so the new picture there becomes number 1 while the
    // iPhone folder begins at 0. Numbers are counted for each folder separately.
    documents.write("app screenshots/Glimmet/Amazon/Glimmet_0_1920x1080.png", "earlier");
    EXPECT_THAT(filesAfter({.enableScreenshots = true}, {platform::Key::L, platform::Key::Enter}),
                UnorderedElementsAre("launch screens/Glimmet/LaunchScreen_Portrait.png",
                                     "launch screens/Glimmet/LaunchScreen_Landscape.png",
                                     "app screenshots/Glimmet/iPhone/Glimmet_0_2208x1242.png",
                                     "app screenshots/Glimmet/Amazon/Glimmet_0_1920x1080.png",
                                     "app screenshots/Glimmet/Amazon/Glimmet_1_1920x1080.png"));
    // A PNG's width and height: 2048 by 4608.
    EXPECT_EQ(documents.read("launch screens/Glimmet/LaunchScreen_Portrait.png").substr(16, 8),
              std::string("\0\0\x08\0\0\0\x12\0", 8));
    EXPECT_THAT(world.errors(), IsEmpty());
}

} // namespace
