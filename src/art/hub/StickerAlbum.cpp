/*
 * Lays out the sticker album as one clip, with the cover on frame 1 and the pages on the frames
 * after it. `stickerAlbum` stacks the boards, then the cover and pages, then the edge, rings and
 * buttons that lie over them. `placePage` takes its stickers ten at a time by number, and
 * `stickerPose` turns a number into a place on the page, so that a sticker, its backing and its
 * marks agree without sharing any state.
 */
#include "art/hub/StickerAlbum.h"

#include "art/cast/Cast.h"
#include "art/hub/Panels.h"
#include "art/hub/Stickers.h"
#include "com/hub/Progress.h"

namespace art::hub {
namespace {

constexpr int firstPageFrame = 2;

/// Rows of three, four and three, each sticker stuck on a little askew.
Pose stickerPose(int number) {
    // Sticker 25 has slot 5, the third place in the row of four at y 288. The pose must depend on
    // the number alone, since the backing and the sticker ask for it separately and have to
    // coincide.
    const int slot = number % stickersPerPage;
    const Pose place = slot < 3   ? at(spread(slot, 3, 180), 154)
                       : slot < 7 ? at(spread(slot - 3, 4, 170), 288)
                                  : at(spread(slot - 7, 3, 180), 424);
    return place.moved(0, 4 * jitter(number, 1)).scaled(0.9).turned(5 * jitter(number));
}

Symbol newMark() {
    return swaying(Symbol().place("hub/menu/album#new").place(text("new", outlined(19)), at(0, 5)), 12, 12);
}

Symbol pointingHand() {
    return Symbol().lastFrame(8).place(Symbol().place("things/effects#hand", Pose{}.scaled(0.8).turned(-25)),
                                       bob(7, 8));
}

/// Round, because the cover slides at the fastest frame rate and a die-cut border is many times the drawing.
Symbol roundSticker(Who who, Colour ground) {
    const auto disc = [](double radius, Colour colour) {
        // A square whose corner radius is half its side is a circle.
        return box(Rect::around({}, 2 * radius, 2 * radius), colour, radius);
    };
    const Art figure = cast::figure(who, Act::Still, {.mouth = Mouth::Open, .shadow = false});
    return Symbol()
        .place(disc(100, 0xE86A94), at(2, 6))
        .place(disc(100, colour::white))
        .place(disc(91, colour::lighter(ground, 0.55)))
        .place(figure, at(0, 66).scaled(142 / cast::anchors(who).height));
}

void placeCover(Symbol& album) {
    const Symbol cover = Symbol()
                             .place("hub/menu/album#cover")
                             .place(text("My stickers", heading(62)), at(435, 116))
                             .place(roundSticker(Who::Dog, colour::green), at(238, 326).scaled(0.98).turned(-9))
                             .place(roundSticker(Who::Cat, colour::yellow), at(632, 326).scaled(0.98).turned(9))
                             .place(roundSticker(Who::Monster, colour::blue), at(435, 294).scaled(1.22))
                             .place("hub/menu/prizes#packet", at(342, 476).scaled(0.33));
    album.place(cover, on(1)).child("stickerLog", text("", heading(37)), at(466, 487), on(1));
    constexpr std::array stars{at(234, 474).turned(-14), at(308, 204).scaled(0.6), at(562, 204).scaled(0.6)};
    for (int i = 0; i < std::ssize(stars); ++i)
        album.child(numbered("star", i), picture("hub/menu/buttons#smiling-star", colour::yellow), stars[i], on(1));
}

void placePage(Symbol& album, int page) {
    // Page 3, for example, is on frame 5 and holds stickers 30 to 39.
    const Option here = on(firstPageFrame + page);
    const StickerTheme theme = stickerTheme(page);
    album.place(std::string("hub/menu/pages#") + theme.scene, here)
        .place(titleBoard(theme.title, 320, colour::paper), at(400, 46).scaled(0.85), here);
    const int first = page * stickersPerPage;
    const int end = first + stickersPerPage;
    // Three passes, not one, so that no backing covers a neighbouring sticker and the marks lie
    // above all ten.
    for (int n = first; n < end; ++n) album.place(stickerBacking(n), stickerPose(n), here, decor);
    for (int n = first; n < end; ++n) album.child(numbered("r", n), sticker(n), stickerPose(n), here);
    for (int n = first; n < end; ++n) {
        // Only the position is kept, which leaves the marks upright and at full size beside an
        // askew sticker.
        const Pose centre = at(stickerPose(n).position());
        album.child(numbered("n", n), newMark(), centre.moved(-54, -42), here, hidden, decor)
            .child(numbered("h", n), pointingHand(), centre.moved(24, 26), here, hidden, decor);
    }
}

} // namespace

Symbol stickerAlbum() {
    // It reaches well above the book, so that nothing under it can be pressed even while it slides.
    Symbol album = Symbol().stopAt(1).place(hitArea({-310, -850, 1420, 1500})).place("hub/menu/album#boards");
    placeCover(album);
    album.repeat(com::hub::stickerCount / stickersPerPage, placePage);
    // These come after the pages so that they lie on top of them. The page number and its plate
    // start on frame 2, as the cover has none.
    return album.place("hub/menu/album#edge", decor)
        .place("hub/menu/album#rings", decor)
        .place(box(Rect::around({400, 526}, 190, 38), colour::paper, 19), from(firstPageFrame))
        .child("pageNum", text("", heading(24)), at(400, 534), from(firstPageFrame))
        .child("backPage", arrowButton(-1, colour::green), at(84, 502).scaled(1.1))
        .child("forwardPage", arrowButton(1, colour::green), at(712, 502).scaled(1.1))
        .child("closeAlbum", backButton(), at(68, 44));
}

} // namespace art::hub
