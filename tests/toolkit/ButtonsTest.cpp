/*
 * Drives several kinds of button with simulated pointer input and checks the frames they show, the
 * sounds they make and how often they respond. place() puts a button on the stage and ties it to
 * the shared counter responses, framesOfAClick() records the looks of one click, and slide()
 * presses in one spot and releases in another. Earlier buttons stay on the stage and the counter
 * is not reset within a test, so the expected totals add up over its steps.
 */
#include "com/control/BasicButton.h"
#include "com/controls/BasicButton.h"
#include "com/harrowleaf/CustomActivityToolTipButton.h"
#include "com/ui/elements/CustomButton.h"
#include "com/ui/elements/CustomCheckBox.h"
#include "support/World.h"

namespace {

using namespace com;
using namespace com::ui::elements;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point on{100, 100};
constexpr Point beside{300, 100};

class ButtonsTest : public support::World {
protected:
    /// Its face is a child, which must not take the input from it.
    template <class T>
    T& place(int frames, Point where = on) {
        T& button = show<T>(Symbol::of<T>().lastFrame(frames).child("face", art::hitArea(80, 80)));
        button.setPosition(where);
        // Both ways of reporting feed one counter, so a button that used both for the same click
        // would be counted twice and break the totals below.
        button.select.add(this, count);
        if constexpr (std::derived_from<T, CustomElement>) button.setCallback(count);
        return button;
    }

    /// The frames shown under the mouse, pressed, and released.
    std::vector<int> framesOfAClick(Clip& button) {
        // The pointer leaves first, because a button that already has it would get no new entry to
        // react to.
        stage().move(beside);
        stage().move(on);
        const int over = button.currentFrame();
        stage().press(on);
        const int pressed = button.currentFrame();
        stage().release(on);
        return {over, pressed, button.currentFrame()};
    }

    static void slide(Point from, Point to) {
        stage().press(from);
        stage().move(to);
        stage().release(to);
    }

    int responses = 0;
    std::function<void()> count = [this] { ++responses; };
};

TEST_F(ButtonsTest, ACustomButtonShowsTheLooksThatItsSymbolHas) {
    struct Case {
        int frames;
        std::vector<int> enabled;
        int disabled;
    };
    // A look whose frame is missing falls back to frame 1. With two frames, for example, a press
    // shows 1 rather than 3, and disabling shows 1 rather than 4.
    for (const Case& each : {Case{4, {2, 3, 1}, 4}, {3, {2, 3, 1}, 1}, {2, {2, 1, 1}, 1}, {1, {1, 1, 1}, 1}}) {
        auto& button = place<CustomButton>(each.frames);
        EXPECT_EQ(framesOfAClick(button), each.enabled);
        button.setEnabled(false);
        EXPECT_EQ(framesOfAClick(button), std::vector(3, each.disabled));
        EXPECT_FALSE(stage().showsHand());
    }
    EXPECT_EQ(responses, 4);
    EXPECT_EQ(world.heard().size(), 4U);
}

TEST_F(ButtonsTest, AHeldButtonRepeatsUntilThePointerLeavesItsHitArea) {
    auto& button = place<CustomButton>(4);
    button.addHitArea(place<Clip>(1, beside));
    button.enableMultiFire();
    button.enableMultiFire();
    stage().press(beside);
    // The press is held throughout: the first response comes on the sixth frame and the next on
    // the eighth. Enabling the repeat twice must not double that rate.
    for (const auto& [frames, total] : {std::pair{5, 0}, {1, 1}, {1, 1}, {1, 2}}) {
        world.step(frames);
        EXPECT_EQ(responses, total);
    }
    stage().move({500, 500});
    world.step(10);
    EXPECT_EQ(responses, 2);
}

TEST_F(ButtonsTest, AnElementAnswersAnyReleaseOverItAndConsumesItOnlyWhileEnabled) {
    auto& element = place<CustomClickable>(1);
    int reachedTheStage = 0;
    stage().pointerUp.add(this, [&] { ++reachedTheStage; });
    slide(beside, on);
    EXPECT_EQ(std::pair(responses, reachedTheStage), std::pair(1, 0));
    element.setEnabled(false);
    world.tap(on);
    EXPECT_EQ(std::pair(responses, reachedTheStage), std::pair(1, 1));
}

TEST_F(ButtonsTest, AClickableReportsEachEventAndShiftClickingReplacesItsResponse) {
    auto& element = place<CustomClickable>(1);
    std::vector<std::string> log;
    element.setOverCallback([&] { log.emplace_back("over"); });
    element.setDownCallback([&] { log.emplace_back("down"); });
    element.setOutCallback([&] { log.emplace_back("out"); });
    // Takes the place of the count that place() set as the callback, which is why responses ends
    // at 0.
    element.enableShiftClicking([&](Clip&, bool shift) { log.emplace_back(shift ? "shift" : "plain"); });
    world.tap(on);
    stage().press(on);
    stage().release(on, Stage::mouse, true);
    stage().move(beside);
    EXPECT_THAT(log, ElementsAre("over", "down", "plain", "down", "shift", "out"));
    EXPECT_EQ(responses, 0);
}

TEST_F(ButtonsTest, ACheckBoxFlipsOnItselfOrThroughItsHitArea) {
    auto& box = place<CustomCheckBox>(2);
    box.addHitArea(place<CustomClickable>(1, beside));
    const auto state = [&] { return std::tuple(box.isSelected(), box.currentFrame(), responses); };
    world.step();
    EXPECT_EQ(state(), std::tuple(false, 1, 0));
    world.tap(on);
    EXPECT_EQ(state(), std::tuple(true, 2, 1));
    // Two taps follow but the box flips once: disabled, it ignores its own, while the separate hit
    // area still works it.
    box.setEnabled(false);
    world.tap(on);
    world.tap(beside);
    EXPECT_EQ(state(), std::tuple(false, 1, 2));
}

TEST_F(ButtonsTest, AToolTipButtonShowsItsOwnFramesAndPassesTheEventOn) {
    auto& button = place<harrowleaf::CustomActivityToolTipButton>(6);
    button.setFrames({4, 5, 6});
    // Adds 1 only if the event names the button itself as its target, not the face child under the
    // pointer.
    button.setCallback([&](PointerEvent* event) { responses += &event->target == &button; }, this);
    EXPECT_THAT(framesOfAClick(button), ElementsAre(5, 6, 4));
    button.setEnabled(false);
    EXPECT_THAT(framesOfAClick(button), ElementsAre(4, 4, 4));
    EXPECT_EQ(responses, 1);
}

TEST_F(ButtonsTest, OnlyTheForgivingButtonIsSelectedByAPressThatSlipsOff) {
    place<control::BasicButton>(4, on);
    auto& forgiving = place<controls::BasicButton>(4, beside);
    // Neither button responds: the first loses its press by the slip, and the second gets a
    // release without a press of its own.
    slide(on, beside);
    EXPECT_EQ(responses, 0);
    slide(beside, on);
    // The press is already spent, so a later tap on the empty stage must not select the button
    // again.
    world.tap({500, 500});
    EXPECT_EQ(responses, 1);

    stage().press(beside);
    // Cleaning up in mid-press has to drop the pending press as well as later taps.
    forgiving.cleanUp();
    stage().release(beside);
    world.tap(beside);
    EXPECT_EQ(responses, 1);
}

TEST_F(ButtonsTest, AnInactiveOrDisabledButtonKeepsItsFrameAndIsSilent) {
    auto& button = place<control::BasicButton>(4);
    button.setSound("Click");
    button.setActive(false);
    button.gotoAndStop(2);
    EXPECT_THAT(framesOfAClick(button), ElementsAre(2, 2, 2));
    button.setActive(true);
    button.enableButton(false);
    EXPECT_THAT(framesOfAClick(button), ElementsAre(4, 4, 4));
    EXPECT_FALSE(button.handCursor());
    EXPECT_THAT(world.heard(), IsEmpty());
    button.enableButton();
    // Enabled again, it shows frame 1 with the pointer over it, not 2 as a CustomButton does.
    EXPECT_THAT(framesOfAClick(button), ElementsAre(1, 3, 1));
    EXPECT_TRUE(button.handCursor());
    EXPECT_EQ(responses, 1);
}

TEST_F(ButtonsTest, SelectingCutsOffEverySoundButTheClick) {
    auto& button = place<control::BasicButton>(1);
    for (const std::string name : {"Ding", "Click"}) {
        button.setSound(name);
        world.tap(on);
        EXPECT_TRUE(world.hasHeard(name));
        // The mixer has a next event while something still sounds: after its tap Ding has been cut
        // off, but Click plays on.
        EXPECT_EQ(mixer().nextEventAt().has_value(), name == "Click");
    }
}

} // namespace
