/*
 * Builds the album clip and its list of activities on each arrival at the menu, and throws both
 * away when a run begins. `AlbumSlide` holds the position, `showSlide` copies it to the clip, and
 * `update` turns its arrivals at top and bottom into calls on the menu. `gameListX_` outlives the
 * clip, carrying the list's place across a run.
 */
#include "com/hub/GamesAlbum.h"

#include "com/Glimmet.h"

namespace com::hub {

void GamesAlbum::arrive() {
    discard();
    album_ = create("GamesAlbum");
    hub_.child("gamesCont").addChild(album_).setPosition(openPosition);
    album_->child("closeGames").click.add(this, &GamesAlbum::closeGames);
    list_.emplace(*album_, listLayout).chosen.add(this, [this](const LevelEntry& row, Clip&) { chooseGame(row); });
    setupGames();
    // Empty unless the last run was chosen in the album; the new one then stays closed, as
    // `setupGames` left it.
    if (!gameListX_) return;

    openGamesAlbumDefaults();
    slide_.jumpOpen();
    showSlide();
    hub_.menu().showMainButtons(false);
}

void GamesAlbum::discard() {
    if (album_) album_->removeFromParent();
    // The list was built on the album clip, so it goes first.
    list_.reset();
    album_.reset();
    slide_.jumpClosed();
}

void GamesAlbum::setupGames() {
    Progress& progress = hub_.progress();
    progress.keepEnoughGamesOn();
    // `progressReset` and `closeSubjects` come through here too, and the switching on above must
    // happen even with no album.
    if (!album_) return;

    list_->clear();
    for (const LevelEntry& row : levels()) {
        if (!progress.subjectOn(row) || progress.isDisabled(row)) continue;
        const Clip& button = list_->add(row, progress.isLocked(row));
        button.child("star").setVisible(progress.rightAnswers(row) >= rightAnswersToMaster);
    }
    for (Clip* star : album_->series("star")) {
        star->setVisible(progress.tempLocked().empty());
        star->gotoAndStop(1);
    }
    slide_.jumpClosed();
    showSlide();
}

void GamesAlbum::openGamesAlbum() {
    mixer().play("Click");
    openGamesAlbumDefaults();
}

void GamesAlbum::openGamesAlbumDefaults() {
    const GameTotal games = hub_.progress().getGameTotal();
    album_->child<TextField>("gameLog").setText(std::to_string(games.playable()) + " / " +
                                                std::to_string(games.levelTotal - games.disabledTotal));
    list_->setTakesInput(true);
    list_->moveTo(gameListX_.value_or(listLayout.start));
    // Used once, so that the next opening starts the list at `listLayout.start` again.
    gameListX_.reset();
    slide_.open();
    showSlide();
    hub_.menu().giveWayToAlbum();
}

void GamesAlbum::closeGames() {
    list_->setTakesInput(false);
    mixer().play("Click");
    slide_.close();
    hub_.menu().showMainButtons(true);
}

void GamesAlbum::update() {
    if (!slide_.inView()) return;
    const AlbumSlide::Arrival arrival = slide_.step();
    // The main buttons stay until the album has reached the top and covers them.
    if (arrival == AlbumSlide::Arrival::Top) hub_.menu().showMainButtons(false);
    if (arrival == AlbumSlide::Arrival::Bottom) hub_.menu().albumGone();
    showSlide();
    list_->update();
}

void GamesAlbum::showSlide() {
    album_->setVisible(slide_.inView());
    album_->setY(slide_.y());
}

void GamesAlbum::chooseGame(const LevelEntry& row) {
    mixer().play("Click");
    // The album stays in view until the run's opening cover has closed, and must do nothing more.
    album_->setTakesInput(false);
    gameListX_ = list_->x();
    hub_.music().playRunMusic();
    hub_.run().startGame(&row);
}

} // namespace com::hub
