/*
 * Lays out buttons in two rows and moves the whole list by pointer, leftover speed or arrows, all
 * through scrollTo, which keeps it within its ends and hides distant buttons. The same press can
 * start a drag and a choice, and the first movement rules out the choice. Update must run each
 * frame for any of this to move the list.
 */
#include "com/hub/GameList.h"

#include <algorithm>

namespace com::hub {
namespace {

constexpr double arrowSpeed = 20;
constexpr double flingFriction = 5;
/// Buttons further than this from the list's start are out of sight, and are hidden to save drawing them.
constexpr double shownBefore = 330;
constexpr double shownAfter = 770;

} // namespace

GameList::GameList(const Clip& page, const Layout& layout) : list_(page.hold("gameList")), layout_(layout) {
    list_->setX(layout.start);
    list_->pointerDown.add(this, &GameList::startDragGames);
    if (Clip* dragBox = page.find("gamesDragBox")) dragBox->pointerDown.add(this, &GameList::startDragGames);
    stage().pointerUp.add(this, &GameList::stopDragGames);
    wireArrow(page.child("scrollLeft"), 1);
    wireArrow(page.child("scrollRight"), -1);
}

void GameList::wireArrow(Clip& arrow, int direction) {
    const auto stopScrolling = [this] { scrollDir_ = 0; };
    arrow.pointerDown.add(this, [this, direction] { scrollDir_ = direction; });
    arrow.pointerUp.add(this, stopScrolling);
    arrow.pointerOut.add(this, stopScrolling);
}

void GameList::clear() {
    list_->removeAllChildren();
}

Clip& GameList::add(const LevelEntry& row, bool locked) {
    // Columns fill from top to bottom: the sixth button has position 5, so it goes in column 2,
    // row 1.
    const int position = static_cast<int>(list_->children().size());
    const int column = position / 2;
    Clip& button = list_->addChild(create("GameButton"));
    button.setName(std::string(row.gameName));
    button.setPosition(layout_.firstButton + Point{column * layout_.pitch.x, position % 2 * layout_.pitch.y});
    button.setScale(layout_.buttonScale);
    button.gotoAndStop(locked ? lockedFrame : restFrame);
    button.child("game").gotoAndStop(row.gameName);
    // Each list shows what it needs of these.
    for (const char* mark : {"star", "tickCircle", "gameTick"}) button.child(mark).hide();
    button.setTakesChildrenInput(true);
    button.setHandCursor(!locked);
    // A locked button gets no handlers, so it can still be dragged by but never emits a choice.
    if (locked) return button;

    button.pointerDown.add(this, [this, &button] { pressGame(button); });
    button.pointerOut.add(this, [&button] { button.gotoAndStop(restFrame); });
    // The row is captured by reference, so it must outlive the button.
    button.pointerUp.add(this, [this, &button, &row] { releaseGame(button, row); });
    return button;
}

void GameList::pressGame(Clip& button) {
    button.gotoAndStop(pressedFrame);
    canSelectGame_ = true;
}

void GameList::releaseGame(Clip& button, const LevelEntry& row) {
    button.gotoAndStop(restFrame);
    // This relies on the button's release being handled before the stage's, where stopDragGames
    // clears the flag.
    if (canSelectGame_) chosen.emit(row, button);
}

void GameList::startDragGames() {
    gameDragging_ = true;
    prevDrag_ = stage().pointer().x;
}

void GameList::stopDragGames() {
    gameDragging_ = false;
    canSelectGame_ = false;
}

void GameList::moveTo(double x) {
    dragVelocity_ = 0;
    scrollDir_ = 0;
    scrollTo(x);
}

void GameList::update() {
    // A short list is pinned to its start, whatever the drag or arrows say.
    if (std::ssize(list_->children()) <= layout_.fitting) return scrollTo(layout_.start);
    const double dragged = gameDragging_ ? followPointer() : fling();
    scrollTo(list_->x() + dragged + arrowSpeed * scrollDir_);
}

double GameList::followPointer() {
    // The last frame's movement is kept as the speed that fling uses after the release.
    dragVelocity_ = stage().pointer().x - prevDrag_;
    prevDrag_ = stage().pointer().x;
    if (dragVelocity_ != 0) canSelectGame_ = false;
    return dragVelocity_;
}

double GameList::fling() {
    const double distance = dragVelocity_;
    // Clamping lets the speed end at exactly zero from either direction: 12 moves the list by 12,
    // 7, 2 and then nothing.
    dragVelocity_ -= std::clamp(dragVelocity_, -flingFriction, flingFriction);
    return distance;
}

void GameList::scrollTo(double x) {
    const auto& buttons = list_->children();
    const double dragLimit = buttons.empty() ? 0 : buttons.back()->x() + layout_.tail;
    // With a start of 100 and a dragLimit of 900, x stays between -200 and 100. The start is
    // applied last, so it wins when the list is shorter than the span.
    list_->setX(std::min(layout_.start, std::max(x, layout_.start + span - dragLimit)));
    for (const auto& button : buttons) {
        const double fromStart = list_->x() + button->x() - layout_.start;
        button->setVisible(fromStart >= -shownBefore && fromStart <= shownAfter);
    }
}

} // namespace com::hub
