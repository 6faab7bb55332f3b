/*
 * Checks that changing the screen size in a running app puts its buttons where a fresh start at
 * that size would. The app is opened at the new size to note the expected places, then opened at
 * the old size and resized. A second test uses the settings list after each change of layout.
 */
#include "support/MenuApp.h"

namespace {

using namespace platform;

class Resizing : public support::MenuApp {
protected:
    static constexpr PixelSize narrow{800, 600};
    static constexpr PixelSize widest{1400, 600};

    /// Where every button that a press can reach stands.
    static std::vector<std::string> buttonsInReach(const Clip& clip) {
        // Walks the clips depth first, so equal screens give equal lists. Only the horizontal
        // place is noted, cut to a whole number.
        std::vector<std::string> found;
        if (!clip.select.empty() && players::touchPoint(clip))
            found.push_back(numbered(clip.name() + " at ", static_cast<int>(clip.localToStage().x)));
        for (const auto& node : clip.children())
            if (const Clip* inner = node->asClip()) std::ranges::move(buttonsInReach(*inner), back_inserter(found));
        return found;
    }

    /// Taps its way from the splash, and lets everything slide into place.
    void open(PixelSize screen, const std::vector<std::string>& taps) {
        conditions.screen = screen;
        launch();
        for (const std::string& path : taps) {
            // Not a clip's path but a word for entering the menu.
            if (path == "menu")
                enterMenu();
            else
                tap(path);
        }
        step(60);
    }
};

TEST_F(Resizing, EveryScreenLiesAsIfItHadBeenOpenedAtTheNewSize) {
    const std::vector<std::string> ways[] = {
        {"splashControls1.likeButton"},
        {"splashControls1.settingsButton"},
        {"splashControls1.aboutButton"},
        {"splashControls2.playButton"},
        {"menu"},
        {"menu", "menuControls.settingsButton"},
        {"menu", "shopControls.shopButton"},
        {"menu", "shopControls.subjects"},
        {"menu", "achievementControls.achievementButton"},
        {"menu", "startButton"},
    };
    for (const auto& [before, after] : {std::pair{widest, narrow}, {narrow, widest}, {widest, wideScreen}})
        for (const auto& taps : ways) {
            open(after, taps);
            const auto expected = buttonsInReach(*hub);
            // Two empty lists would be equal and prove nothing.
            ASSERT_FALSE(expected.empty()) << taps.back();
            open(before, taps);
            // No frame is stepped before the comparison, so the new layout has to be in place at
            // once.
            world->device().setScreenSize(after.width, after.height);
            EXPECT_EQ(buttonsInReach(*hub), expected) << taps.back() << " at " << after.width;
        }
}

TEST_F(Resizing, TheSettingsListStillWorksInTheOtherLayout) {
    open(narrow, {"menu", "menuControls.settingsButton"});
    // The list must keep its 20 entries in both layouts. The game switched off in the first must
    // still be off after the second, so both names are expected, in the order of the taps.
    for (const PixelSize screen : {widest, narrow}) {
        world->device().setScreenSize(screen.width, screen.height);
        EXPECT_EQ(topPanel().child("gameList").children().size(), 20U);
        tapOnPanel(screen == widest ? "gameList.ReadFeed" : "gameList.BorD");
    }
    EXPECT_THAT(progress().levelsDisabled, testing::ElementsAre("ReadFeed", "BorD"));
}

} // namespace
