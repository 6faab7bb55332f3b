/*
 * Checks how clips play their timelines and how the stage routes taps, presses and hovering. Tests
 * build small symbols, put them on the stage with show, then move time by step, at twelve frames a
 * second, or by advanceTo. The frames stepped between two taps therefore set the time between
 * them. Listeners and scripts append to a string or list, so one comparison checks both what ran
 * and in what order.
 */
#include "platform/stage/Leaves.h"
#include "support/World.h"

namespace art {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

const Art square = hitArea(100, 100);

class TimelineRules : public support::World {};

// A step moves the playhead, calls the enterFrame listeners, then runs the frame's actions. On the
// second step the listener sees 3 before the action jumps to 5, and the third step moves on to 6,
// so 5 is never reported. Hiding the clip does not stop its timeline.
TEST_F(TimelineRules, AListenerSeesEveryFrameOnceBeforeItsActionsRun) {
    Clip& clip = show(Symbol().gotoAndPlayAt(3, 5).lastFrame(6));
    clip.hide();
    std::vector<int> seen;
    stage().enterFrame.add(this, [&] { seen.push_back(clip.currentFrame()); });
    world.step(5);
    EXPECT_THAT(seen, ElementsAre(2, 3, 6, 1, 2));
}

TEST_F(TimelineRules, AClipSentElsewhereByAListenerSkipsTheActionsOfTheFrameItLeft) {
    std::string ran;
    Clip& clip = show(Symbol().script(2, [&](Clip&) { ran += '2'; }).script(4, [&](Clip&) { ran += '4'; }));
    // The first step reaches frame 2, but the clip leaves before that frame's script runs. On
    // later steps it is sent to 4 while already there, so script 4 runs once.
    stage().enterFrame.add(this, [&] { clip.gotoAndStop(4); });
    world.step(3);
    EXPECT_EQ(ran, "4");
}

TEST_F(TimelineRules, AGoToIsCompleteWhenItReturns) {
    Clip& clip = show(Symbol().label(3, "open").label(6, "shut").child("door", square, during(3, 5)).stopAt(4));
    EXPECT_EQ(clip.currentLabel(), "");
    clip.gotoAndPlay(4);
    // The stop on frame 4 has already run inside the go-to and overrides its wish to play. The
    // label is the nearest at or before the frame, here the one at 3.
    EXPECT_FALSE(clip.playing());
    EXPECT_EQ(clip.currentLabel(), "open");
    EXPECT_NE(clip.find("door"), nullptr);
    clip.gotoAndStop(99);
    EXPECT_EQ(clip.currentFrame(), 6);
    EXPECT_THAT([&] { clip.child("door"); }, ThrowsMessage<Error>(HasSubstr("door")));
    EXPECT_THAT([&] { clip.gotoAndStop("ajar"); }, ThrowsMessage<Error>(HasSubstr("ajar")));
}

TEST_F(TimelineRules, ANewClipPlaysFromItsFirstFrameAndAGoToWhereItStandsRunsNothing) {
    std::string ran;
    const auto note = [&ran](char mark) { return [&ran, mark](Clip&) { ran += mark; }; };
    Clip& clip = show(Symbol().script(1, note('1')).script(3, note('3')).lastFrame(4));
    EXPECT_EQ(ran, "1");
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_TRUE(clip.playing());
    clip.gotoAndStop(1);
    clip.gotoAndPlay(3);
    clip.gotoAndPlay(3);
    EXPECT_EQ(ran, "13");
}

TEST_F(TimelineRules, ChildrenAddedByCodeOutlastGoTos) {
    Clip& clip = show(Symbol().lastFrame(6).child("door", square, during(3, 5)));
    const Clip& extra = clip.addChild(std::make_shared<Clip>());
    // The door is there at 4, gone at 1 and 6, and back at 3, while extra stays throughout.
    for (const int frame : {4, 1, 6, 3}) clip.gotoAndStop(frame);
    EXPECT_EQ(extra.parent(), &clip);
    EXPECT_EQ(clip.children().size(), 2);
}

TEST_F(TimelineRules, ALoopShowsItsLastFrameAndANewChildWaitsOnItsFirst) {
    // Over three steps the clip shows 2, 3, 2. The late child is made on the first and does not
    // advance in that step; it then reaches 2 and 3, because the jump back stays within its range
    // and keeps the instance.
    Clip& clip = show(Symbol().loop(2, 3).lastFrame(9).child("late", Symbol().lastFrame(9), from(2)));
    world.step();
    EXPECT_EQ(clip.child("late").currentFrame(), 1);
    world.step(2);
    EXPECT_EQ(clip.currentFrame(), 2);
    EXPECT_EQ(clip.child("late").currentFrame(), 3);
}

TEST_F(TimelineRules, APlacementKeepsOneInstanceWhichCodeCanTakeOver) {
    // Four frames carry the ball 40 units, so a step adds 10. Setting alpha hands it over to code:
    // at frame 3 it stays at 10 instead of moving to 20.
    Clip& clip = show(Symbol().lastFrame(6).child("ball", square, during(1, 5), slide(1, 5, {40, 0}, Ease::Linear)));
    const auto ball = clip.hold("ball");
    const Clip& extra = clip.addChild(std::make_shared<Clip>());
    world.step();
    EXPECT_EQ(ball->x(), 10);
    ball->setAlpha(0.5);
    world.step();
    EXPECT_EQ(ball->x(), 10);
    // These steps lead through 4, 5 and 6 to 1. Frame 6 has no ball, so frame 1 makes a new one,
    // below the child added by code. Comparing addresses means something only while the old ball
    // is still held.
    world.step(4);
    EXPECT_NE(&clip.child("ball"), ball.get());
    EXPECT_EQ(clip.indexOf(extra), 1);
}

TEST_F(TimelineRules, AChildThatTheTimelineRemovesMakesNoLastSound) {
    // The inner clip would reach its sound in the same step in which the parent's frame 2 removes
    // it.
    show(Symbol().place(Symbol().sound(2, "Click"), on(1)).stopAt(2));
    world.step();
    EXPECT_TRUE(world.heard().empty());
}

TEST_F(TimelineRules, ChildrenExistBeforeTheirClassIsConstructed) {
    struct Door : Clip {
        using Clip::Clip;
        // This lookup runs while Door is being constructed, so the symbol's children must already
        // be in place. The handle sits in a nameless symbol inside Door and is still found by
        // name.
        Clip& handle = child("handle");
    };
    library.define("Door", [] { return Symbol::of<Door>().place(Symbol().child("handle", square)); });
    EXPECT_EQ(create<Door>("Door")->handle.name(), "handle");
    EXPECT_THROW(create("Window"), Error);
}

TEST_F(TimelineRules, AChildCanBeRaisedOrPutJustInFrontOfOrBehindAnother) {
    Clip& clip = show(Symbol().child("a", square).child("b", square).child("c", square));
    const auto order = [&] {
        std::string names;
        for (const auto& each : clip.children()) names += each->name();
        return names;
    };
    Clip& a = clip.child("a");
    Clip& c = clip.child("c");
    clip.placeBehind(c, a);
    EXPECT_EQ(order(), "cab");
    clip.placeInFrontOf(c, a);
    EXPECT_EQ(order(), "acb");
    clip.placeInFrontOf(a, clip.child("b"));
    EXPECT_EQ(order(), "cba");
    c.raise();
    EXPECT_EQ(order(), "bac");
}

TEST_F(TimelineRules, GeometryIsInTheParentsSpaceAndCountsHiddenChildren) {
    Clip& clip = show(Symbol().place(square).child("wing", square, at(100, 0), hidden));
    // Square and wing together span x from -50 to 150, so a width of 100 halves the x scale and
    // leaves -25 to 75. The quarter turn makes that the y range, hence the top of -25.
    clip.setWidth(100);
    clip.setRotation(450);
    EXPECT_EQ(clip.rotation(), 90);
    EXPECT_EQ(clip.bounds(), (Rect{-50, -25, 100, 100}));
    clip.setRotation(-180);
    EXPECT_EQ(clip.rotation(), 180);

    // A corner radius of 50 makes this box a circle. The point 45, 45 is about 64 from the centre:
    // outside the circle, inside the box.
    Clip& disc = show(box(Rect::around({}, 100, 100), colour::red, 50));
    EXPECT_TRUE(disc.boxContains({45, 45}));
    EXPECT_FALSE(disc.shapeContains({45, 45}));
    EXPECT_TRUE(disc.shapeContains({45, 0}));
}

TEST_F(TimelineRules, TimersRunBetweenTicksAndAStallIsNotReplayed) {
    std::string order;
    stage().enterFrame.add(this, [&] { order += 'f'; });
    Timer timer;
    Timer cancelled;
    timer.start(100, [&] { order += 't'; });
    cancelled.start(120, [&] { order += 'x'; });
    cancelled.stop();
    // Frames fall at about 83 and 167 ms, so the timer fires between them, giving "ftf". The jump
    // to ten seconds adds a single frame, and a millisecond later no other is due.
    world.step(2);
    runtime().advanceTo(10'000);
    runtime().advanceTo(10'001);
    EXPECT_EQ(order, "ftff");
}

class PointerRules : public support::World {
protected:
    void SetUp() override {
        // The stage has no parent and the tray was shown without a name, so both are named here
        // for the log.
        for (Clip* clip : {&tray, &tray.child("a"), &tray.child("b"), static_cast<Clip*>(&stage())}) {
            const std::string name = clip == &tray ? "tray" : clip->parent() ? clip->name() : "stage";
            clip->pointerDown.add(this, [this, name] { log += " down:" + name; });
            clip->pointerUp.add(this, [this, name] { log += " up:" + name; });
        }
        tray.click.add(this, [this](PointerEvent& event) { log += " click:" + event.target.name(); });
    }

    static constexpr Point onA{100, 100};
    static constexpr Point onB{300, 100};
    // Clip a has zero alpha and wraps its art in nameless symbols, yet must be hit under its own
    // name. The decor covers the whole design area in front of both children and must let the
    // pointer through.
    Clip& tray = show(Symbol()
                          .child("a", Symbol().place(Symbol().place(square)), at(onA).faded(0))
                          .child("b", square, at(onB))
                          .place(hitArea(designArea), decor));
    std::string log;
};

TEST_F(PointerRules, GoesToTheInnermostClipAndBubbles) {
    world.tap(onA);
    EXPECT_EQ(log, " down:a down:tray down:stage up:a up:tray up:stage click:a");
}

TEST_F(PointerRules, HiddenRefusingAndMaskedClipsAreMissedAndAParentCanTakeAll) {
    tray.setTakesChildrenInput(true);
    EXPECT_EQ(&stage().targetAt(onA), &tray);
    tray.child("a").hide();
    tray.child("b").setTakesInput(false);
    // With a hidden, the tray has nothing left to hit here, as its decor takes no input.
    EXPECT_EQ(&stage().targetAt(onA), &stage());
    EXPECT_EQ(&stage().targetAt(onB), &stage());

    const Clip& window = show(Symbol().place(hitArea(20, 20), asMask).place(square));
    EXPECT_EQ(&stage().targetAt({5, 5}), &window);
    EXPECT_EQ(&stage().targetAt({30, 30}), &stage());
}

TEST_F(PointerRules, AHandlerMayConsumeTheEventOrRemoveItsOwnClip) {
    tray.child("a").pointerDown.add(this, [](PointerEvent& event) { event.consume(); });
    // Removal during the up event does not cut its bubbling short, but no click follows. The
    // consumed down stopped at a.
    tray.child("a").pointerUp.add(this, [](PointerEvent& event) { event.target.removeFromParent(); });
    world.tap(onA);
    EXPECT_EQ(log, " down:a up:a up:tray up:stage");
}

TEST_F(PointerRules, TheMouseHoversFromClipToClipAndATouchHoversOnlyWhileItPresses) {
    std::string hovering;
    for (Clip* clip : {&tray.child("a"), &tray.child("b")}) {
        clip->pointerOver.add(this, [&hovering, clip] { hovering += " over:" + clip->name(); });
        clip->pointerOut.add(this, [&hovering, clip] { hovering += " out:" + clip->name(); });
    }
    const auto hovers = [&](const std::function<void()>& act) {
        hovering.clear();
        act();
        return hovering;
    };
    EXPECT_EQ(hovers([&] { stage().move(onA); }), " over:a");
    EXPECT_EQ(hovers([&] { stage().move(onA + Point{5, 5}); }), "");
    EXPECT_EQ(hovers([&] { stage().move(onB); }), " out:a over:b");
    EXPECT_EQ(hovers([&] { stage().move({700, 500}); }), " out:b");
    // Finger 1 is a pointer apart from the mouse, so pressing brings its first over and letting go
    // its last out.
    EXPECT_EQ(hovers([&] { stage().press(onA, 1); }), " over:a");
    EXPECT_EQ(hovers([&] { stage().move(onB, 1); }), " out:a over:b");
    EXPECT_EQ(hovers([&] { stage().release(onB, 1); }), " out:b");
}

TEST_F(PointerRules, ASecondFingerTakesOverOnlyFromOneThatHasLainStill) {
    stage().press(onA, 1);
    // Eleven frames are about 917 ms and two more make 1083, so the time after which a resting
    // finger gives way lies between them. Until then finger 2 is ignored.
    world.step(11);
    log.clear();
    stage().press(onB, 2);
    stage().release(onB, 2);
    EXPECT_EQ(log, "");

    world.step(2);
    stage().press(onB, 2);
    // The takeover has already ended finger 1's press with an up on the stage alone, so this
    // release logs nothing and a gets no click.
    stage().release(onA, 1);
    stage().release(onB, 2);
    EXPECT_EQ(log, " up:stage down:b down:tray down:stage up:b up:tray up:stage click:b");
}

TEST_F(PointerRules, AQuickBurstOfTapsIsOneTapButALongMashIsHeardAgain) {
    Clip& panel = show(Symbol().child("button", Symbol().place(hitArea(40, 40)), at(onB)));
    Clip& button = panel.child("button");
    button.click.add(this, [&button] { button.removeFromParent(); });
    world.tap(onB);
    // Taps 250 ms apart: a second after the first, the mash reaches what lies under the button.
    for (const auto& [framesApart, reachesB] : {std::pair{3, false}, {3, false}, {3, false}, {3, true}}) {
        world.step(framesApart);
        log.clear();
        world.tap(onB);
        // The fixture does not log the button's own events, so "down:b" can only mean b.
        EXPECT_EQ(log.find("down:b") != std::string::npos, reachesB) << framesApart;
    }
    panel.removeFromParent();
}

TEST_F(PointerRules, TheSecondTapOfADoubleTapDoesNotFallThroughWhatTheFirstTookAwayOrCovered) {
    // A button over b, in a panel beside a second button; the page that it may open covers them all.
    enum class Then { removed, hidden, refusing, covered, kept };
    struct Case {
        Then then;
        int framesApart;
        Point second;
        const char* reaches;
    };
    const Art small = hitArea(40, 40);
    // The first button spans x 280 to 320 and its neighbour 320 to 360, so second taps at 330 and
    // 322 both land on the neighbour.
    constexpr Point beside = onB + Point{40, 0};
    // An empty result means that the second tap was swallowed. That holds up to 333 ms, even some
    // way off the first point, for what the first tap uncovered or opened. The neighbour was in
    // reach all along, so it answers after one frame.
    for (const Case& each : {
             Case{Then::removed, 0, onB, ""},
             Case{Then::removed, 4, onB + Point{15, -15}, ""},
             Case{Then::hidden, 1, onB, ""},
             Case{Then::refusing, 1, onB, ""},
             Case{Then::covered, 1, onB, ""},
             Case{Then::removed, 5, onB, "b"}, // 417 ms later: a tap of its own
             Case{Then::removed, 1, onB + Point{30, 0}, "neighbour"},
             Case{Then::kept, 0, onB, "button"},
             Case{Then::kept, 1, onB + Point{22, 0}, "neighbour"},
         }) {
        Clip& panel = show(Symbol()
                               .child("button", Symbol().place(small), at(onB))
                               .child("neighbour", Symbol().place(small), at(beside)));
        Clip& button = panel.child("button");
        std::string reached;
        std::shared_ptr<Node> page;
        for (Clip* clip : {&button, &panel.child("neighbour")})
            clip->pointerDown.add(this, [&reached, clip] { reached = clip->name(); });
        button.click.add(this, [&, then = each.then] {
            if (then == Then::removed) button.removeFromParent();
            if (then == Then::hidden) button.hide();
            if (then == Then::refusing) button.setTakesInput(false);
            if (then != Then::covered) return;
            page = show(Symbol().place(square, at(onB))).shared_from_this();
            page->asClip()->pointerDown.add(this, [&reached] { reached = "page"; });
        });
        world.tap(onB);
        world.step(each.framesApart);
        log.clear();
        reached.clear();
        world.tap(each.second);
        if (log.find("down:b") != std::string::npos) reached = "b";
        EXPECT_EQ(reached, each.reaches) << static_cast<int>(each.then) << ", " << each.framesApart;
        // A tap is swallowed whole: b gets both the press and the click, or neither.
        EXPECT_EQ(log.find("down:b") == std::string::npos, log.find("click:b") == std::string::npos);
        panel.removeFromParent();
        if (page) page->removeFromParent();
        // Half a second is longer than the 417 ms after which a tap counts as its own, so the next
        // case starts afresh.
        world.step(6);
    }
}

} // namespace
} // namespace art
