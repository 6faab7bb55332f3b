#pragma once

#include "com/Platform.h"
#include "com/hub/AlbumSlide.h"

namespace com {
class Glimmet;
}

namespace com::hub {

/// The child's sticker book, which slides up over the menu. Frame 1 of its clip is the cover and the others are its
/// pages. On sticker n's page, "r" n is the sticker, "n" n its mark of being new and "h" n a hand that points at it.
class StickerAlbum : public Listener {
public:
    static constexpr double albumY = 14;

    explicit StickerAlbum(Glimmet& hub) : hub_(hub) {}

    /// Closed, at its cover.
    void setupAlbum();
    void openStickers();
    void closeStickers();
    /// Open, or on its way up.
    bool isOpen() const { return slide_.isOpen(); }
    /// One frame of the slide and of a swipe.
    void update();

private:
    struct Swipe {
        double startX;
        int frames = 0;
    };

    void goForwardPage();
    void goBackPage();
    void showPage(int frame);
    void activateCoverInfo();
    void activateAlbumStickers();
    void activateSticker(Clip& sticker, int number);
    void markNewStickers();
    void stopFinishedStickers();
    void triggerAnim(int number);
    void pageSwipe();
    void releaseSwipe();
    void showSlide();
    Clip& album() const;

    Glimmet& hub_;
    AlbumSlide slide_{albumY, 825};
    std::optional<Swipe> swipe_;
};

} // namespace com::hub
