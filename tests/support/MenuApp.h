#pragma once

#include "support/App.h"

#include <algorithm>

namespace support {

/// The whole app, with the steps that lead round its menu.
class MenuApp : public App {
protected:
    using Progress = com::hub::Progress;

    /// Progress that owns the first `count` stickers, none of them new.
    static Progress withStickers(int count, Progress progress = {}) {
        for (int number = 0; number < count; ++number) progress.stickersUnlocked.push_back({number, false});
        return progress;
    }

    void openMenu(const Progress& progress = {}) {
        launchWith(progress);
        enterMenu();
    }
    void relaunch() {
        launch();
        enterMenu();
    }
    const Progress& progress() const { return hub->progress(); }
    std::string textOf(std::string_view path) const { return hub->child<TextField>(path).text(); }
    bool reachable(std::string_view path) const { return players::touchPoint(hub->child(path)).has_value(); }

    /// Presses, moves sideways in one go, and lets go some frames later.
    void drag(Point from, double by, int frames = 1) {
        stage().press(from);
        stage().move(from + Point{by, 0});
        step(frames);
        stage().release(from + Point{by, 0});
    }

    /// `offer` is "item0" for a sticker and "item1" for a game. The shop must be open.
    void buy(const std::string& offer) {
        tap("shopWindow." + offer + ".buyButton");
        tap("shopWindow.confirmPurchase.buyButton");
    }
    int untilBubbleGone() {
        return stepUntil([&] { return !hub->prizes().showing(); });
    }

    Clip& gamesAlbum() const { return *hub->child("gamesCont").children().at(0)->asClip(); }
    void openGames() {
        tap("gamesButton");
        stepUntil([&] { return gamesAlbum().y() == 24; });
    }
    void openStickers() {
        tap("stickerButton");
        stepUntil([&] { return hub->child("stickerAlbum").y() == 14; });
    }
    void closeAlbum() {
        escape();
        stepUntil([&] { return hub->child("menuControls").visible(); });
    }
    /// Holds the right arrow until the activity's button is wholly in the list's window.
    Clip& scrollTo(const Clip& page, const std::string& gameName) {
        Clip& button = page.child("gameList." + gameName);
        stage().press(players::touchPoint(page.child("scrollRight")).value());
        stepUntil([&] { return button.stageBounds().right() < 700; });
        stage().release(stage().pointer());
        return button;
    }

    /// The dialog, or the panel, that was opened last.
    Clip& topPanel() const {
        const auto& children = hub->children();
        return *std::find_if(children.rbegin(), children.rend(), [](const auto& each) { return each->name().empty(); })
                    ->get()
                    ->asClip();
    }
    void tapOnPanel(std::string_view path) { tap(topPanel().child(path)); }
};

} // namespace support
