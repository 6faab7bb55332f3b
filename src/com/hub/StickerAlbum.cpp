/*
 * Runs the sticker book: its slide over the menu, the turning of its pages and the state of each
 * sticker. `update` moves the slide a step each frame and acts when it arrives at either end, so
 * opening and closing only start a movement that later frames finish. Every change of page goes
 * through `showPage`, which sets up the cover or the stickers of that page afresh from the
 * progress. A swipe begins with a press on the album, is timed by `update` and is judged on
 * release.
 */
#include "com/hub/StickerAlbum.h"

#include "com/Glimmet.h"

#include <algorithm>
#include <utility>

namespace com::hub {
namespace {

constexpr int coverFrame = 1;
/// A swipe must go further than this, in fewer frames than this.
constexpr double swipeDistance = 200;
constexpr int swipeFrames = 24;

} // namespace

void StickerAlbum::setupAlbum() {
    slide_.jumpClosed();
    swipe_.reset();
    showSlide();
    showPage(coverFrame);
    album().child("closeAlbum").click.add(this, &StickerAlbum::closeStickers);
    album().child("forwardPage").click.add(this, &StickerAlbum::goForwardPage);
    album().child("backPage").click.add(this, &StickerAlbum::goBackPage);
    album().pointerDown.add(this, &StickerAlbum::pageSwipe);
    stage().pointerUp.add(this, &StickerAlbum::releaseSwipe);
}

void StickerAlbum::openStickers() {
    mixer().play("Click");
    hub_.child("stickerButton").gotoAndStop(1);
    showPage(coverFrame);
    slide_.open();
    showSlide();
    hub_.menu().giveWayToAlbum();
}

// Only starts the slide down. The page stays in view until `update` sees the slide reach the
// bottom, so its stickers, marks and hands are stopped here and do not play on the way.
void StickerAlbum::closeStickers() {
    mixer().play("Click");
    slide_.close();
    for (int number = 0; number < stickerCount; ++number) {
        Clip* sticker = album().find(numbered("r", number));
        if (!sticker) continue;
        sticker->gotoAndStop(1);
        // The mark and the hand are on the same page as their sticker, so once the sticker is
        // found they are looked up without a test.
        album().child(numbered("n", number)).stop();
        album().child(numbered("h", number)).stop();
    }
    stage().setFrameRate(slidingFrameRate);
}

void StickerAlbum::update() {
    if (!slide_.inView()) return;
    const AlbumSlide::Arrival arrival = slide_.step();
    if (arrival == AlbumSlide::Arrival::Top) stage().setFrameRate(playFrameRate);
    if (arrival == AlbumSlide::Arrival::Bottom) {
        showPage(coverFrame);
        hub_.menu().albumGone();
    }
    showSlide();
    if (slide_.isOpen()) stopFinishedStickers();
    if (swipe_) ++swipe_->frames;
}

// A tapped sticker plays its animation once, and rests when it comes round to its first frame.
void StickerAlbum::stopFinishedStickers() {
    for (int number = 0; number < stickerCount; ++number)
        if (Clip* sticker = album().find(numbered("r", number)); sticker && sticker->currentFrame() == 1)
            sticker->stop();
}

void StickerAlbum::showSlide() {
    album().setVisible(slide_.inView());
    album().setY(slide_.y());
}

void StickerAlbum::goForwardPage() {
    mixer().play("Click");
    showPage(album().currentFrame() + 1);
}

void StickerAlbum::goBackPage() {
    mixer().play("Click");
    showPage(album().currentFrame() - 1);
}

void StickerAlbum::showPage(int frame) {
    Clip& book = album();
    book.gotoAndStop(frame);
    // The buttons go by the frame the book is now on, so they are set after the move: none back
    // from the cover, none forward from the last page.
    book.child("backPage").setVisible(book.currentFrame() != coverFrame);
    book.child("forwardPage").setVisible(book.currentFrame() != book.totalFrames());
    if (book.currentFrame() == coverFrame)
        activateCoverInfo();
    else
        activateAlbumStickers();
}

void StickerAlbum::activateCoverInfo() {
    const int owned = hub_.progress().stickersBought();
    const bool complete = owned == stickerCount;
    const std::string count = std::to_string(owned) + '/' + std::to_string(stickerCount);
    album().child<TextField>("stickerLog").setText((complete ? "=" : "= ") + count);
    for (Clip* star : album().series("star")) {
        star->setVisible(complete);
        star->gotoAndStop(1);
    }
}

void StickerAlbum::activateAlbumStickers() {
    const Clip& book = album();
    for (int number = 0; number < stickerCount; ++number)
        if (Clip* sticker = book.find(numbered("r", number))) activateSticker(*sticker, number);
    // Has to follow the loop, which hides the hand of every sticker on the page.
    markNewStickers();
    // The cover is not counted: frame 3 of 9 reads "Page 2 / 8".
    book.child<TextField>("pageNum").setText(numbered("Page ", book.currentFrame() - 1) +
                                             numbered(" / ", book.totalFrames() - 1));
}

void StickerAlbum::activateSticker(Clip& sticker, int number) {
    const auto owned = std::ranges::find(hub_.progress().stickersUnlocked, number, &OwnedSticker::number);
    const bool isOwned = owned != hub_.progress().stickersUnlocked.end();
    sticker.gotoAndStop(1);
    // A sticker not yet owned is tinted fully black, which leaves only its outline to see.
    sticker.setTint(0x000000, isOwned ? 0 : 1);
    sticker.setHandCursor(isOwned);
    if (isOwned) sticker.click.add(this, [this, number] { triggerAnim(number); });
    album().child(numbered("n", number)).setVisible(isOwned && owned->isNew);
    Clip& hand = album().child(numbered("h", number));
    hand.hide();
    // The hand lies over the page, and must not take the tap meant for the sticker it points at.
    hand.setTakesInput(false);
}

// Shows one hand at most, the highest on the page. As y grows downwards that is the smallest y: of
// hands at 300 and 120, the one at 120 is shown. New stickers on other pages have no hand here and
// are passed over.
void StickerAlbum::markNewStickers() {
    Clip* highestHand = nullptr;
    for (const OwnedSticker& owned : hub_.progress().stickersUnlocked) {
        Clip* hand = album().find(numbered("h", owned.number));
        if (!hand || !owned.isNew) continue;
        if (!highestHand || hand->y() < highestHand->y()) highestHand = hand;
    }
    if (highestHand) highestHand->show();
}

void StickerAlbum::triggerAnim(int number) {
    mixer().play("Click");
    // Starts at frame 2 because `stopFinishedStickers` stops any sticker it finds on frame 1.
    album().child(numbered("r", number)).gotoAndPlay(2);
    album().child(numbered("n", number)).hide();
    album().child(numbered("h", number)).hide();
    // The search cannot fail, as only owned stickers are given this handler.
    std::ranges::find(hub_.progress().stickersUnlocked, number, &OwnedSticker::number)->isNew = false;
    hub_.progress().saveData();
}

void StickerAlbum::pageSwipe() {
    swipe_ = Swipe{.startX = stage().pointer().x};
}

void StickerAlbum::releaseSwipe() {
    // Taken out whatever follows, so that one press can turn one page at most. A press at x 600
    // let go at 350 travels -250 and turns forward; a travel of exactly 200 turns nothing.
    const std::optional<Swipe> swipe = std::exchange(swipe_, {});
    if (!swipe || swipe->frames >= swipeFrames || !isOpen()) return;
    const double travel = stage().pointer().x - swipe->startX;
    const int frame = album().currentFrame();
    if (travel < -swipeDistance && frame < album().totalFrames()) showPage(frame + 1);
    if (travel > swipeDistance && frame > coverFrame) showPage(frame - 1);
}

Clip& StickerAlbum::album() const {
    return hub_.child("stickerAlbum");
}

} // namespace com::hub
