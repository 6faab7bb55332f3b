#pragma once

#include "com/hub/DifficultyScroller.h"
#include "com/hub/GameList.h"

namespace com {
class Glimmet;
}

namespace com::hub {

/// The dialog's settings and confirm pages, over the splash or the menu, and the parental gate before a reset.
class SettingsPage : public Listener {
public:
    static constexpr GameList::Layout listLayout(bool wide) {
        return {.start = wide ? 150.0 : 80.0,
                .firstButton = {70, 10},
                .pitch = {127, 82},
                .buttonScale = 1 / 2.2,
                .tail = 107,
                .fitting = 8};
    }

    explicit SettingsPage(Glimmet& hub) : hub_(hub) {}

    void showSettings();
    /// Suits the settings page, if it is up, to the screen; on the gate page only its close button is at the edge,
    /// and the confirm page has nothing there.
    void followScreen();
    void selectDialog(std::string_view buttonName, bool toggleState);
    /// The dialog has gone, whichever way it was closed.
    void settingsClosed();

private:
    void buildList();
    void releaseGameSettings(const LevelEntry& row, Clip& button);
    void switchGame(const LevelEntry& tapped);
    void showTick(const Clip& button, const LevelEntry& row) const;
    void showCount() const;
    bool isListed(const LevelEntry& row) const;
    void askForGrownUp();
    void askToReset();
    void resetActivity();
    void dropControls();
    Clip& dialog() const;

    Glimmet& hub_;
    std::optional<DifficultyScroller> scroller_;
    std::optional<GameList> list_;
};

} // namespace com::hub
