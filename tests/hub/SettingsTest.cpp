/*
 * Works the settings and subjects panels by taps and drags, then compares the live progress() with
 * what Progress::load() reads back. The fixture's helpers act on whichever panel is on top, so a
 * test has to open one before it calls them. Changes are made in memory first and reach the store
 * when the panel closes or the device exits, which is why the tests close, relaunch or exit before
 * they look at saved values. The last two tests leave the app out and run DifficultyRange on plain
 * numbers.
 */
#include "support/MenuApp.h"

#include <fstream>

namespace {

using namespace com;
using namespace com::hub;
using namespace testing;

class Settings : public support::MenuApp {
protected:
    void openSettings() { tap("menuControls.settingsButton"); }
    void dragHandle(const std::string& handle, double by) {
        drag(topPanel().child("difficultyScroller." + handle).localToStage(), by);
    }
    std::string count() const { return topPanel().child<TextField>("gameLog").text(); }
    // The question reads like "7 x 8 =", so characters 0 and 4 are the factors and 56 is typed as
    // 5, then 6. The wrong answer is 11 because no two single digits multiply to it, whatever the
    // gate asks.
    void answerGate(bool rightly = true) {
        const std::string& question = topPanel().child<TextField>("gate.question").text();
        const int product = (question[0] - '0') * (question[4] - '0');
        for (char digit : rightly ? std::to_string(product) : std::string("11"))
            tapOnPanel(std::string("gate.num_") + digit);
        tapOnPanel("gate.enter");
    }
};

TEST_F(Settings, EveryChangeIsThereAfterARelaunch) {
    keepStore();
    conditions.screen = wideScreen;
    openMenu();
    tap("shopControls.subjects");
    tapOnPanel("range0");
    tapOnPanel("closeButton");

    openSettings();
    // A handle one stop along rests at x 123, so 61.4 falls just short of halfway and the range
    // stays {15, 30}. The next drag, 61.5, is exactly half and tips the handle to that stop, which
    // turns the first number into 0.
    dragHandle("slider1", 61.4);
    EXPECT_THAT(progress().difficultyProgression, ElementsAre(15, 30));
    dragHandle("slider1", 61.5);
    tapOnPanel("difficultyScroller.lvlUp2.downStars");
    tapOnPanel("timerButton");
    tapOnPanel("audioButton");
    EXPECT_EQ(hub->child("menuControls.audioButton.icon").currentFrame(), 2);
    tap(scrollTo(topPanel(), "SaveTheBirds"));
    tapOnPanel("closeButton");
    // The two games are missing for different reasons: SaveTheBirds was unticked here, while BorD
    // went with the subject that range0 switched off.
    EXPECT_FALSE(gamesAlbum().find("gameList.SaveTheBirds") || gamesAlbum().find("gameList.BorD"));

    relaunch();
    EXPECT_THAT(progress().subjectsOn, ElementsAre(false, true, true));
    EXPECT_THAT(progress().difficultyProgression, ElementsAre(0, 29));
    openSettings();
    EXPECT_EQ(topPanel().child("difficultyScroller.slider1").x(), 123);
    EXPECT_FALSE(topPanel().child("difficultyScroller.lvlUp1").visible());
    EXPECT_EQ(topPanel().child<TextField>("difficultyScroller.lvlUp2.txt").text(), "29");
    EXPECT_EQ(topPanel().child("timerButton.icon").currentFrame(), 1);
    EXPECT_EQ(topPanel().child("gameList.SaveTheBirds.gameTick").currentFrame(), GameList::tickOffFrame);
    // The total counts the games of the subjects still on, 13 of them, and the one that is off is
    // SaveTheBirds.
    EXPECT_EQ(count(), "12 / 13");
}

TEST_F(Settings, OverTheSplashTheListScrollsAndBackSaves) {
    launch();
    tap("splashControls1.settingsButton");
    tap(scrollTo(topPanel(), "SaveTheBirds"));
    tapOnPanel("difficultyScroller.lvlUp1.upStars");
    // The handle is still held down when Back closes the panel. The move that follows must find no
    // drag in progress: the saved range has to stay at {16, 30}, where the 16 comes from the
    // single press on upStars, and the live progress must not drift from the saved one.
    stage().press(topPanel().child("difficultyScroller.slider2").localToStage());
    escape();
    stage().move({0, 0});
    step();
    EXPECT_THAT(Progress::load().levelsDisabled, ElementsAre("SaveTheBirds"));
    EXPECT_THAT(Progress::load().difficultyProgression, ElementsAre(16, 30));
    EXPECT_EQ(progress(), Progress::load());
    EXPECT_EQ(stage().frameRate(), 12);
}

TEST_F(Settings, OneSubjectAndThreeGamesAlwaysStayOn) {
    // All six names belong to the first subject, which has seven games, so one game is left once
    // the other subjects go off. Two more are needed to reach three, and the first two names on
    // the list are switched back on.
    openMenu({.levelsDisabled = {"LetterBits", "LetterWrecker", "PopTheBalloons", "ReadFeed", "BorD", "OrderLetters"}});
    tap("shopControls.subjects");
    for (const char* toggle : {"range1", "range2", "range0"}) tapOnPanel(toggle);
    EXPECT_EQ(topPanel().child("range0").currentFrame(), SubjectsPanel::onFrame);
    escape();
    EXPECT_THAT(Progress::load().subjectsOn, ElementsAre(true, false, false));
    EXPECT_THAT(Progress::load().levelsDisabled, ElementsAre("PopTheBalloons", "ReadFeed", "BorD", "OrderLetters"));

    // With three games on, unticking LetterBits is refused and gameLimit explains it, so the count
    // stays at 3. Ticking BorD is allowed, and it also takes the message away.
    openSettings();
    tapOnPanel("gameList.LetterBits");
    EXPECT_TRUE(topPanel().child("gameLimit").visible());
    EXPECT_EQ(count(), "3 / 7");
    tapOnPanel("gameList.BorD");
    EXPECT_FALSE(topPanel().child("gameLimit").visible());
    EXPECT_EQ(count(), "4 / 7");
}

TEST_F(Settings, AResetNeedsAGrownUpsAnswerAndAYesAndKeepsOnlyTheSubjects) {
    openMenu(withStickers(12, {.timed = false, .subjectsOn = {true, false, true}, .total = 57, .levelsBought = 6}));
    const Progress before = progress();
    openSettings();
    tapOnPanel("resetButton");
    // The yes button must not exist before the gate is answered, or a child could reach the reset
    // without the sum.
    EXPECT_FALSE(topPanel().find("yesButton"));
    answerGate(false);
    EXPECT_EQ(hub->getDialogFrame(), "gate");
    EXPECT_EQ(topPanel().child("gate").currentFrame(), 2); // showing that the answer was wrong
    tapOnPanel("closeButton");
    EXPECT_EQ(hub->getDialogFrame(), "settings");
    tapOnPanel("resetButton");
    answerGate();
    tapOnPanel("noButton");
    EXPECT_EQ(hub->getDialogFrame(), "settings");
    tapOnPanel("resetButton");
    answerGate();
    // Back at the yes-or-no question counts as a no. Nothing may have changed after a wrong
    // answer, a "no" and this, so the whole saved progress is compared.
    escape();
    EXPECT_EQ(Progress::load(), before);

    openSettings();
    tapOnPanel("resetButton");
    // Back on the gate closes the whole dialog, unlike the gate's own close button above, which
    // returns to the settings.
    escape();
    EXPECT_FALSE(hub->getDialogClip());
    openSettings();
    tapOnPanel("resetButton");
    answerGate();
    tapOnPanel("yesButton");
    EXPECT_FALSE(hub->getDialogClip());
    // Comparing with a fresh Progress that carries over just the subjects catches any field the
    // reset forgets, such as timed, which has to return to its default.
    EXPECT_EQ(Progress::load(), (Progress{.subjectsOn = before.subjectsOn}));
    // The menu behind the panel has to show the reset at once, without a relaunch.
    EXPECT_EQ(textOf("stickerAlbum.stickerLog"), "= 0/100");
    EXPECT_EQ(gamesAlbum().child("gameList.TimeOrdering").currentFrame(), GameList::lockedFrame);
    EXPECT_FALSE(hub->child("fallingStar0").visible());
}

TEST_F(Settings, ClosingTheWindowWritesWhatWaitedForTheNextSave) {
    keepStore();
    openMenu();
    // Opens the file anew on each call, so it sees what is on disk at that moment. A file that
    // isn't there reads as an empty string.
    const auto onDisk = [&] {
        std::ifstream file(conditions.storeFolder + "/CorvaldineMobile.json");
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    openSettings();
    tapOnPanel("difficultyScroller.lvlUp1.upStars");
    tapOnPanel("gameList.LetterBits");
    // The press makes the first number 16, but it must still be waiting in memory; otherwise the
    // checks after the exit would prove nothing. The search covers the whole file, so no other
    // stored value may contain "16".
    ASSERT_THAT(onDisk(), Not(HasSubstr("16")));
    // The panel is still open here, so its usual save on closing can't have run.
    world->device().exit();
    EXPECT_THAT(onDisk(), HasSubstr(R"("difficultyProgression":[16,30])"));
    EXPECT_THAT(onDisk(), HasSubstr(R"("disabledLevels":["LetterBits"])"));
}

using Progression = DifficultyRange::Progression;

// The two handles stand on stops 0 to 3, at least one apart, which gives the six ranges. Stops 1
// and 2 own the two numbers: a stop strictly between the handles keeps its number, the one under
// the lower handle becomes 0, and the rest become -1.
TEST(DifficultyRange, TheHandlesChooseOneOfSixRanges) {
    struct Case {
        Progression from;
        int handle, stop;
        Progression to;
    };
    // Stops out of reach are pulled in: {7, -1} has its handles on 0 and 2, so handle 0 sent to 3
    // halts at 1 and gives {0, -1}. A number that comes back into use starts from 15 or 30, unless
    // that breaks the order: beside 40 the second becomes 41.
    for (const auto& [from, handle, stop, to] : std::vector<Case>{{{15, 30}, 1, -4, {-1, -1}},
                                                                  {{7, 30}, 1, 2, {7, -1}},
                                                                  {{7, -1}, 0, 3, {0, -1}},
                                                                  {{7, 20}, 0, 1, {0, 20}},
                                                                  {{7, 20}, 0, 3, {-1, 0}},
                                                                  {{-1, 0}, 0, -1, {15, 30}},
                                                                  {{40, -1}, 1, 9, {40, 41}},
                                                                  {{-1, 20}, 1, 3, {15, 20}}}) {
        DifficultyRange range(from);
        range.moveHandle(handle, stop);
        EXPECT_EQ(range.progression(), to) << PrintToString(from);
    }
}

TEST(DifficultyRange, TheCountersStayInOrderAndInBounds) {
    struct Case {
        Progression from;
        int counter, presses;
        Progression to;
    };
    // The first number stays between 1 and one below the second; the second stays between one
    // above the first and 999. Where the second is -1 it sets no ceiling, so 15 climbs by all 50
    // presses to 65.
    for (const auto& [from, counter, presses, to] : std::vector<Case>{{{15, 30}, 0, 50, {29, 30}},
                                                                      {{15, 30}, 0, -50, {1, 30}},
                                                                      {{15, 30}, 1, -50, {15, 16}},
                                                                      {{15, 990}, 1, 50, {15, 999}},
                                                                      {{15, -1}, 0, 50, {65, -1}},
                                                                      {{0, 30}, 1, -50, {0, 1}}}) {
        DifficultyRange range(from);
        for (int i = 0; i < std::abs(presses); ++i)
            presses > 0 ? range.increaseStars(counter) : range.decreaseStars(counter);
        EXPECT_EQ(range.progression(), to) << PrintToString(from);
    }
}

} // namespace
