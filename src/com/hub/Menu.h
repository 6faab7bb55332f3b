#pragma once

#include "com/hub/FallingStars.h"
#include "com/hub/GamesAlbum.h"
#include "com/hub/MenuPanel.h"
#include "com/hub/Shop.h"
#include "com/hub/StickerAlbum.h"

namespace com::hub {

/// The menu frame, with its start button and the albums and panels that open over it.
class Menu : public Listener {
public:
    explicit Menu(Glimmet& hub);

    /// On every arrival, once the root shows the menu frame and the music has started.
    void init();
    /// Moves the controls that stand at the edges to where the edges now are. The shop may be open over play too.
    void followScreen();
    /// Just before the root leaves for the splash or for a run: stops the per-frame work and the falling stars.
    void leave();
    /// Under a run's opening cover: takes what is left of the menu out of sight.
    void hideForPlay();
    /// Closes the first open one of the subjects, the achievements, the shop and the two albums; false when none is.
    bool closeTopPanel();
    /// Play is held meanwhile.
    bool shopOpen() const { return shop_.isOpen(); }
    /// Brings the albums and the falling stars back to a first launch.
    void progressReset();

    GamesAlbum& gamesAlbum() { return gamesAlbum_; }
    /// While they are not, the stars hang where they are.
    void setStarsAnimating(bool animating) { starsAnimating_ = animating; }
    /// An album is on its way up, or has gone back down.
    void giveWayToAlbum();
    void albumGone();
    /// The start button and the two albums' buttons.
    void showMainButtons(bool shown);

private:
    void placeControls();
    void wireButtons();
    void unwireButtons();
    void showControls(bool shown);
    void showScenery(bool shown);
    void updateMenus();
    void showHonours();
    void turnButtonStars();

    void startDown();
    void startUp();
    void startGameAnim();
    void openSettings();
    Clip& startButton() const;

    Glimmet& hub_;
    StickerAlbum stickerAlbum_{hub_};
    GamesAlbum gamesAlbum_{hub_};
    SubjectsPanel subjects_{hub_};
    AchievementPanel achievements_{hub_};
    Shop shop_{hub_};
    FallingStars fallingStars_;
    bool starsAnimating_ = false;
    /// The start button has been let go, and is playing its way into a run.
    bool starting_ = false;
};

} // namespace com::hub
