/*
 * Plays runs of the hub with a scripted puppet in place of each activity, so that a test alone
 * decides when a turn is won, lost or praised. The puppets are swapped in before the app launches;
 * from then on the hub builds turns, covers, countdown and sounds as usual. Tests move time on by
 * stepping frames and then read the hub, the clips and the saved progress. A turn exists before it
 * is live and is torn down under a cover, so most checks first step to one of those moments. The
 * cover test at the end needs no app and draws the clips directly.
 */
#include "support/App.h"
#include "support/SpoiltCopy.h"

#include <fstream>

namespace {

using namespace com;
using namespace com::hub;
using namespace testing;

/// An activity that does only what the test makes it do.
class Puppet : public games::Activity {
public:
    explicit Puppet(const Symbol& symbol) : Activity(symbol) {}

    using Activity::finish, Activity::level, Activity::paused, Activity::praise, Activity::started;
    bool getTimerEnabled() const override { return timerEnabled; }
    void setCurTime(int frames) override { toldTime = frames; }
    void winGame() override { finish(true); }
    int initialOrientation() const override { return orientation; }

    bool timerEnabled = true;
    // Below any real time, so a test can tell that setCurTime was never called.
    int toldTime = -1;
    int orientation = 0;
    int repeats = 0;

private:
    void generateQuestion() override {}
    void repeatInstruction() override { ++repeats; }
};

const Library& puppets() {
    // Built on first use and then shared by all tests. The redefined entries hold references to
    // their rows, so the table behind allLevels() has to live as long as this library does.
    static const Library all = [] {
        Library library = art::library();
        for (const LevelEntry& row : allLevels())
            library.redefine(std::string(row.gameName), [&row] {
                Symbol puppet = Symbol::of<Puppet>();
                // One row's puppet gets an empty child named pauseButton, which the test of
                // special rows relies on when it taps the pause button in a NumeralBubbles run.
                return row.gameName == "NumeralBubbles" ? puppet.child("pauseButton", Symbol()) : puppet;
            });
        return library;
    }();
    return all;
}

class Playing : public support::App {
protected:
    /// An empty name starts an ordinary run.
    void begin(std::string_view albumChoice, const Progress& progress = {}) {
        // The library has to be in place before the launch. Each call launches again, so one test
        // can begin several runs with different progress.
        library = &puppets();
        launchWith(progress);
        enterMenu();
        startRun(albumChoice);
    }
    void startRun(std::string_view albumChoice) {
        hub->music().playRunMusic();
        hub->run().startGame(findLevel(albumChoice));
        untilLive();
    }

    // Needs a turn to exist. After the last turn of a run there is none, which is why untilLive
    // asks for the pointer first.
    const Turn& turn() const { return *hub->run().turn(); }
    // Ask for it afresh after a teardown, since each turn has its own puppet and an old reference
    // dangles. The cast throws if the activity is not a Puppet.
    Puppet& puppet() const { return dynamic_cast<Puppet&>(turn().activity()); }
    Clip& cover() const { return *hub->child("boxClip").children().back()->asClip(); }
    int framesLeft() const { return turn().countdown().framesLeft(); }

    int untilLive() {
        return stepUntil([&] { return hub->run().turn() && turn().live(); });
    }
    // Watches the puppet of this moment and steps until that one is destroyed. Afterwards puppet()
    // means the next turn's, if the run goes on. Like the other waits it returns the number of
    // frames stepped.
    int untilTornDown() {
        const Listener::Watch life = puppet().watch();
        return stepUntil([&] { return life.expired(); });
    }
    int untilCovered() {
        return stepUntil([&] { return cover().currentFrame() == cover().totalFrames(); });
    }
    // Ends the turn and carries on to the next live one. If this answer ended the run there is no
    // next turn, and waiting for one would be in vain.
    void answer(bool right) {
        puppet().finish(right);
        untilTornDown();
        if (hub->run().turn()) untilLive();
    }
    // Gives 0 while the countdown is held and the full number while it runs. The turn must not
    // change in between, or the two readings would belong to different countdowns.
    int countedIn(int frames) {
        const int before = framesLeft();
        step(frames);
        return before - framesLeft();
    }
};

// Follows one won turn: praise stops the countdown at once, but the star is added and saved only
// when the cover has closed.
TEST_F(Playing, ARightTurnIsPraisedAtOnceAndPaidUnderTheCover) {
    begin("BorD");
    puppet().praise();
    EXPECT_EQ(countedIn(3), 0);
    EXPECT_EQ(timesHeard("GlimmetRight"), 1);

    puppet().finish(true);
    step();
    EXPECT_TRUE(puppet().getInterface().killed());
    EXPECT_EQ(hub->progress().total, 0);
    EXPECT_EQ(untilCovered(), cover().totalFrames() - 1);
    // Loaded anew from the store, so this shows that the star was saved by now and not just
    // counted in memory.
    const Progress saved = Progress::load();
    EXPECT_THAT((std::array{saved.total, saved.best, saved.rightAnswers(turn().row()), timesHeard("GlimmetStar")}),
                Each(1));

    stepUntil([&] { return hub->child("starDisplay").currentFrame() == 2; });
    EXPECT_EQ(untilTornDown(), 9);
    // The next puppet is already there behind a closed cover, not yet started. It goes live after
    // as many steps as the cover has frames.
    EXPECT_EQ(cover().currentFrame(), cover().totalFrames());
    EXPECT_FALSE(puppet().started());
    const int coverFrames = cover().totalFrames();
    EXPECT_EQ(untilLive(), coverFrames);
    EXPECT_EQ(hub->music().currentVolume(), 0.25);
    step(10);
    // Three numbers read as one string: 1, 1 and 1, not a hundred and eleven.
    EXPECT_EQ(players::textIn(hub->child("screenScores")), "111");
}

TEST_F(Playing, OnlyPraiseWithinTheFirstTwoSecondsOfPlayIsQuick) {
    // The first live frame has passed when the turn is live.
    for (const auto& [liveFrame, quick] : {std::pair{24, true}, {25, false}}) {
        SCOPED_TRACE(liveFrame);
        begin("BorD");
        // For 24, one live frame has passed already, 22 more pass here, and the step after the
        // praise makes the 24th. One frame later the achievement stays locked.
        step(liveFrame - 2);
        puppet().praise();
        step();
        EXPECT_EQ(hub->progress().achievementsUnlocked[7], quick);
    }
}

// The frames add up as 1 for the start, 214 to the warning and 71 to the time-out, which makes
// 286.
TEST_F(Playing, ATimeOutComesOnTheLastCountedFrameAndBeatsALateAnswer) {
    begin("BorD");
    // The frame of "START" was the first of 286, and the warning starts with 71 left.
    EXPECT_EQ(stepUntil([&] { return timesHeard("TimeRunningOut") > 0; }), 214);
    EXPECT_EQ(stepUntil([&] { return turn().timedOut(); }), 71);
    // One playing, repeated within itself so that the warning has no gap.
    const int warnings = timesHeard("TimeRunningOut");
    EXPECT_EQ(warnings, 1);
    // The time is already up, so this right answer must change nothing: a life goes, the wrong
    // sound plays and the total stays 0.
    puppet().finish(true);
    step();
    EXPECT_EQ(hub->run().lives(), 4);
    EXPECT_EQ(timesHeard("GlimmetWrong"), 1);
    untilCovered();
    EXPECT_EQ(untilTornDown(), 5);
    EXPECT_EQ(hub->progress().total, 0);
    EXPECT_EQ(timesHeard("TimeRunningOut"), warnings);
}

// The second puppet is praised and then answers wrongly before its turn is live. The life it costs
// goes one step after the start, from 4 to 3. The wrong sound stays at one playing, the first
// puppet's, because the praise keeps the second from sounding.
TEST_F(Playing, AnAnswerUnderTheCoverWaitsForTheStartAndPraiseSilencesTheWrongSound) {
    begin("BorD");
    puppet().finish(false);
    untilTornDown();
    puppet().praise();
    step();
    EXPECT_EQ(timesHeard("GlimmetRight"), 1);
    puppet().finish(false);
    untilLive();
    EXPECT_EQ(hub->run().lives(), 4);
    step();
    EXPECT_EQ(hub->run().lives(), 3);
    EXPECT_EQ(timesHeard("GlimmetWrong"), 1);
}

TEST_F(Playing, AnAlbumRunIsThreeTurnsOfRisingLevelAndAsksForARatingOnce) {
    // Two right answers bring the total from 148 to 150. The wrong third answer adds nothing but
    // still ends the run.
    begin("BorD", {.total = 148});
    EXPECT_FALSE(hub->child("lifeDisplay").visible());
    // The second and third turns repeat the activity, so they lose 3 and 5 frames of their time.
    // One more frame is gone by the moment a turn is live.
    for (const auto& [level, frames] : {std::pair{0, 286}, {1, 298 - 3}, {2, 334 - 5}}) {
        EXPECT_EQ(puppet().level(), level);
        EXPECT_EQ(framesLeft(), frames - 1);
        answer(level < 2);
    }
    EXPECT_TRUE(hub->onMenu());
    EXPECT_EQ(stage().frameRate(), 24);

    startRun({});
    EXPECT_TRUE(hub->child("lifeDisplay").visible());
    escape();
    tap("quitPanel.yesButton");
    EXPECT_TRUE(hub->onMenu());
    EXPECT_THAT(world->device().ratingRequests,
                ElementsAre(Field(&SimulatedDevice::RatingRequest::storeKind, "Google")));
}

// Play stands still behind the panel, but a turn that ends there still ends: the life is lost
// while the panel is open.
TEST_F(Playing, TheQuitPanelHoldsPlayButNotItsEnd) {
    begin("HowManyAtHome");
    puppet().timerEnabled = false;
    EXPECT_EQ(countedIn(5), 0);
    puppet().timerEnabled = true;
    step(8);
    tap("menuControls.backButton");
    EXPECT_EQ(countedIn(5), 0);
    EXPECT_TRUE(puppet().paused());
    EXPECT_FALSE(players::touchPoint(hub->child("repeatControl.audioButton")));
    tap("quitPanel.noButton");
    EXPECT_EQ(countedIn(5), 5);
    EXPECT_FALSE(puppet().paused());

    escape();
    puppet().finish(false);
    step(3);
    EXPECT_EQ(hub->run().lives(), 4);
    tap("quitPanel.yesButton");
    // Leaves time for whatever the ended turn had still to do, which must not bring play back or
    // keep the menu's buttons out of reach.
    step(30);
    EXPECT_TRUE(hub->onMenu());
    EXPECT_TRUE(players::touchPoint(hub->child("menuControls.settingsButton")));
}

TEST_F(Playing, RowsWithRulesOfTheirOwnGetThem) {
    begin("EqualDucks");
    // This row has no countdown at all, so even 400 frames take nothing off.
    EXPECT_EQ(countedIn(400), 0);
    EXPECT_NE(hub->child("timer").colourTransform(), ColourTransform{});

    begin("CatSplat");
    EXPECT_EQ(puppet().toldTime, 25 * 12 + 249);

    begin("CatSplat", {.timed = false});
    EXPECT_EQ(countedIn(5), 0);
    EXPECT_FALSE(hub->child("timer").visible());

    // With timed off this row still runs to an end. Nothing is counted while the orientation is 2;
    // back at 0 the turn finishes by itself, and it is won although the test gives no answer.
    begin("Balancing", {.timed = false});
    puppet().orientation = 2;
    EXPECT_EQ(countedIn(5), 0);
    puppet().orientation = 0;
    stepUntil([&] { return turn().over(); });
    EXPECT_TRUE(turn().won());

    begin("DogDrop");
    // The two buttons stand one above the other during this activity and side by side again on the
    // menu.
    EXPECT_EQ(hub->child("menuControls.audioButton").x(), hub->child("menuControls.backButton").x());
    escape();
    tap("quitPanel.yesButton");
    EXPECT_EQ(hub->child("menuControls.audioButton").y(), hub->child("menuControls.backButton").y());

    begin("NumeralBubbles");
    step(8);
    tap("repeatControl.audioButton");
    EXPECT_EQ(puppet().repeats, 1);
    tap("repeatControl.pauseButton");
    // This pause button stops the activity but not the countdown, unlike the quit panel, which
    // holds both.
    EXPECT_EQ(countedIn(5), 5);
    EXPECT_TRUE(puppet().paused());
    tap("repeatControl.pauseButton");
    EXPECT_FALSE(puppet().paused());
}

TEST_F(Playing, TheLastLifeEndsTheRunAndTheWayBackRisesAfterTwoSeconds) {
    begin({});
    for (int lost = 0; lost < fullLives; ++lost) answer(false);
    const Clip& button = hub->child("gameOver.backToMenu");
    escape();
    EXPECT_FALSE(hub->child("quitPanel").visible());
    // The button stays put for 24 steps and first moves on the 25th. Twenty steps later it has
    // come to rest at 530.
    EXPECT_EQ(stepUntil([&] { return button.y() < 608; }), 25);
    step(20);
    EXPECT_EQ(button.y(), 530);
    EXPECT_FALSE(players::seen(hub->child("menuControls")));

    const int tunes = timesHeard("Tune");
    // A long wait on the closing screen, to show that no further tune starts there.
    step(2000);
    EXPECT_EQ(timesHeard("Tune"), tunes);
    tap(button);
    EXPECT_TRUE(hub->onMenu());
    EXPECT_EQ(timesHeard("StartMusic"), 2);

    startRun({});
    EXPECT_THAT(hub->child("lifeDisplay").series("life"),
                AllOf(SizeIs(fullLives), Each(Property(&Clip::currentFrame, 1))))
        << "a new run has all its lives";
}

// With all games and stickers owned and lives missing, a life is the one prize left for a balloon.
TEST_F(Playing, ABalloonGivesBackTheLifeLostLast) {
    begin({}, {.levelsBought = lockedNum, .stickersUnlocked = [] {
                   std::vector<OwnedSticker> all;
                   for (int number = 0; number < stickerCount; ++number) all.push_back({number});
                   return all;
               }()});
    answer(false);
    answer(false);
    while (!cover().find("balloon")) answer(true);
    step(50);
    tap(cover().child("balloon"));
    EXPECT_EQ(hub->run().lives(), 4);
    // Frame 1 shows a life still held. Losses start at life0, so life1 went second and is the one
    // given back: 5 less 2 plus 1 makes 4.
    EXPECT_GT(hub->child("lifeDisplay.life0").currentFrame(), 1);
    EXPECT_EQ(hub->child("lifeDisplay.life1").currentFrame(), 1);
    EXPECT_FALSE(cover().find("balloon"));
}

// Lives are full and all games are bought, so the balloon can hold only a sticker. The unreadable
// sound must cost one logged error and not the prize.
TEST_F(Playing, ABalloonWhosePopCannotBeReadStillGivesItsPrize) {
    for (const auto fault : {support::SpoiltCopy::Fault::Damaged, support::SpoiltCopy::Fault::Gone}) {
        const support::SpoiltCopy sounds("library/sounds", "PopSound.mp3", fault);
        conditions.soundsFolder = sounds.path();
        begin({}, {.levelsBought = lockedNum});
        while (!cover().find("balloon")) answer(true);
        step(50);
        tap(cover().child("balloon"));
        EXPECT_EQ(hub->progress().stickersBought(), 1);
        EXPECT_THAT(world->errors(), ElementsAre(HasSubstr("PopSound.mp3")));
        world->errors().clear();
    }
}

TEST_F(Playing, AGameFromABalloonIsWrittenAtOnce) {
    keepStore();
    // With every achievement won already, none of them saves on the way.
    Progress allStickers;
    allStickers.achievementsUnlocked.fill(true);
    for (int number = 0; number < stickerCount; ++number) allStickers.stickersUnlocked.push_back({number});
    begin({}, allStickers);
    while (!cover().find("balloon")) answer(true);
    // Reads the raw file instead of loading progress, so only what has really been written counts.
    const auto onDisk = [&] {
        std::ifstream file(conditions.storeFolder + "/CorvaldineMobile.json");
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    // The file still says 0 after all the turns won so far, so the 1 found below can come only
    // from the balloon.
    ASSERT_THAT(onDisk(), HasSubstr(R"("levelsBought":0)"));
    step(50);
    tap(cover().child("balloon"));
    EXPECT_THAT(onDisk(), HasSubstr(R"("levelsBought":1)"));
}

TEST_F(Playing, AStarWonFliesIntoTheScoreOnEveryScreen) {
    for (const PixelSize screen : {PixelSize{800, 600}, wideScreen, PixelSize{1400, 600}}) {
        conditions.screen = screen;
        begin("BorD");
        puppet().finish(true);
        Clip& star = hub->child("starDisplay");
        // Waits until the flight has begun before looking for its last frame but one, where the
        // star should lie within 12 units of the score's star.
        stepUntil([&] { return star.visible() && star.currentFrame() > 1; });
        stepUntil([&] { return star.currentFrame() == star.totalFrames() - 1; });
        const Point landed = star.child("star").localToStage();
        const Point score = hub->child("screenScores.star").localToStage();
        EXPECT_NEAR(landed.x, score.x, 12) << screen.width;
        EXPECT_NEAR(landed.y, score.y, 12) << screen.width;
    }
}

TEST_F(Playing, ScoresStopAtThreeDigits) {
    // 1250 stars less 50 spent would show 1200. The display stops at 999, and the total itself
    // comes down to 999 + 50 = 1049.
    begin("BorD", {.best = 42, .total = 1250, .starsSpent = 50});
    step(10);
    EXPECT_EQ(players::textIn(hub->child("screenScores")), "0"
                                                           "42"
                                                           "999");
    EXPECT_EQ(hub->progress().total, 1049);
}

// EqualDucks has no countdown, so its turn can outlast a whole tune. The turn is then ended 500
// into the pause of 2000, which must neither shorten nor restart the wait.
TEST_F(Playing, OneTuneFollowsAnotherAfterTwoSecondsEvenIfATurnEndsBetweenThem) {
    library = &puppets();
    launchWith({});
    enterMenu();
    // Taken before the run starts its music, which is why this test launches step by step instead
    // of calling begin.
    const double start = runtime().now();
    startRun("EqualDucks");
    const double length = mixer().sound("Tune5").length();
    stepUntil([&] { return runtime().now() > start + length + 500; });
    puppet().finish(false);
    stepUntil([&] { return timesHeard("Tune") > 1; });
    EXPECT_NEAR(runtime().now(), start + length + 2000, 100);
    EXPECT_EQ(timesHeard("Tune5"), 1);

    untilLive();
    tap("menuControls.audioButton");
    EXPECT_EQ(hub->child("menuControls.audioButton.icon").currentFrame(), 2);
    std::vector<float> samples(20000);
    step(120);
    mixer().rejoin();
    mixer().pull(samples);
    // Muted means exact silence in every sample, not just low volume.
    EXPECT_THAT(samples, Each(0));
    hub->music().toggleMusic();
    mixer().pull(samples);
    EXPECT_THAT(samples, Contains(Gt(0.001F)));
}

TEST(Covers, EachIsOpenOnItsFirstFrameAndHidesTheWidestScreenOnItsLast) {
    players::Simulation world;
    const auto check = [&](const std::string& name, double x) {
        const auto cover = create(name);
        cover->setX(x);
        EXPECT_THAT(cover->children(), IsEmpty()) << name;
        cover->gotoAndStop(cover->totalFrames());
        // Draws the cover over a given ground. If any part let the ground through, the pictures
        // over black and over white would differ.
        const auto over = [&](Colour ground) {
            Renderer renderer;
            renderer.setBackground(ground);
            return renderer.snapshot(*cover, 700, 300);
        };
        EXPECT_TRUE(over(0x000000) == over(0xFFFFFF)) << name;
    };
    for (int n = 0; n < CoverDealer::numOfTranIns; ++n) check(numbered("TranIN", n), 0);
    // The upper bound is included here, unlike the loop above, so there is one more TranOUT clip
    // than numOfTranOuts says.
    for (int n = 0; n <= CoverDealer::numOfTranOuts; ++n) check(numbered("TranOUT", n), CoverDealer::tranOutX);
}

} // namespace
