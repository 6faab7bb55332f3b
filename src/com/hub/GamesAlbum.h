#pragma once

#include "com/hub/AlbumSlide.h"
#include "com/hub/GameList.h"

namespace com {
class Glimmet;
}

namespace com::hub {

/// The album of activities that slides up over the menu. Choosing one starts a short run of it alone.
class GamesAlbum : public Listener {
public:
    static constexpr Point openPosition{20, 24};
    static constexpr GameList::Layout listLayout{
        .start = 80, .firstButton = {0, 0}, .pitch = {273, 182}, .buttonScale = 1, .tail = 273, .fitting = 4};

    explicit GamesAlbum(Glimmet& hub) : hub_(hub) {}

    /// Makes a new album for the menu: closed, or as it was left if the run just ended was chosen in it.
    void arrive();
    /// Takes the album off the menu.
    void discard();
    /// Sees that enough activities are switched on, then rebuilds and closes the album if there is one.
    void setupGames();

    void openGamesAlbum();
    void closeGames();
    /// Open, or on its way up.
    bool isOpen() const { return slide_.isOpen(); }
    /// One frame of the slide and of the list.
    void update();

private:
    void openGamesAlbumDefaults();
    void chooseGame(const LevelEntry& row);
    void showSlide();

    Glimmet& hub_;
    std::shared_ptr<Clip> album_;
    std::optional<GameList> list_;
    AlbumSlide slide_{openPosition.y, 640};
    /// Where the list stood when an activity was chosen.
    std::optional<double> gameListX_;
};

} // namespace com::hub
