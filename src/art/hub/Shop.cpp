/*
 * Draws the shop, with its stall and two offers, the question that confirms a purchase, and the
 * bubble that brings the prize. What is shown depends on the frame: an offer is on sale or sold
 * out, and the question and the prize turn to the frame that frameFor gives for the kind. These
 * frame numbers come from the com::hub classes, so art and code cannot drift apart. The goods
 * function supplies the same picture wherever a kind is shown.
 */
#include "art/hub/Shop.h"

#include "art/cast/Cast.h"
#include "art/hub/GamesAlbum.h"
#include "art/hub/Panels.h"
#include "art/hub/Stickers.h"
#include "art/things/Effects.h"
#include "com/control/BasicButton.h"
#include "com/hub/Shop.h"

namespace art::hub {
namespace {

using com::control::BasicButton;
using com::hub::frameFor;
using com::hub::PrizeBubble;
using com::hub::Shop;
using com::hub::Unlock;

constexpr int bubbleEnd = 148;

/// It starts just after the star, so that a wallet of any size stays clear of it.
TextStyle walletStyle() {
    TextStyle style = heading(48);
    style.align = Align::Left;
    return style;
}

/// Its hit area takes in the goods above it.
Symbol buyButton() {
    // The range is a single frame, so the button sinks by 5 only while it is pressed. The move is
    // given to the green board and not to the hit area, which stays still under the pointer.
    const Move pressed = between(BasicButton::pressedFrame, BasicButton::pressedFrame, [](int) { return at(0, 5); });
    return Symbol::of<BasicButton>()
        .lastFrame(BasicButton::pressedFrame)
        .place(hitArea({-112, -350, 224, 400}))
        .place(
            board(Rect::around({}, 190, 78), colour::green, 39).place("things/effects#star", at(-46, 1).scaled(1.25)),
            pressed);
}

// The goods are placed twice, in full colour while on sale and washed pale under the tilted sign
// when sold out. The buy button and the price exist only on the on-sale frame, so a sold-out offer
// has nothing to press. The price goes in after the button and lies on top of it.
Symbol offer(Unlock kind, const std::string& name) {
    const Option onSale = on(Shop::onSaleFrame);
    const Option soldOut = on(Shop::soldOutFrame);
    const Symbol sign = Symbol().place("hub/menu/prizes#sign").place(text("Sold out", outlined(36)), at(0, 12));
    return Symbol()
        .stopAt(1)
        .place(board({-112, -336, 224, 256}))
        .place(text(name, heading(30)), at(0, -96))
        .place(goods(kind), at(0, -222), onSale)
        .child("buyButton", buyButton(), onSale)
        .child("starCost", text("", outlined(52)), at(34, 18), onSale, decor)
        .place(goods(kind), at(0, -222), tinted(colour::paper, 0.7), soldOut)
        .place(sign, at(0, -215).turned(-12), soldOut);
}

/// It leaves the price buttons clear, so that a child can change their mind. The tick is on the left and the cross on
/// the right, as on every question the app asks.
Symbol confirmPurchase() {
    // The board, the text and the buttons stand on both frames, and only the picture of the goods
    // changes with the kind.
    Symbol question = board({44, 150, 712, 284}, colour::cream, 32).stopAt(1);
    for (Unlock kind : {Unlock::Sticker, Unlock::Level})
        question.place(goods(kind), at(400, 328).scaled(0.95), on(frameFor(kind)));
    return question.child("popupText", text("", heading(40)), at(400, 212))
        .child("buyButton", tickButton(), at(180, 326).scaled(1.6))
        .child("closeButton", crossButton(), at(620, 326).scaled(1.6));
}

// The shopkeeper goes in between the wall and the front, so that the counter hides her lower part.
// Her own shadow is off.
Symbol stall() {
    const Art shopkeeper = cast::monster(Act::Idle, {.colour = colour::purple, .kin = Kin::Mrs}, {.shadow = false});
    return Symbol()
        .place("hub/menu/shop-wall")
        .place(steady(shopkeeper), at(400, 440).scaled(0.98))
        .place("hub/menu/shop-front")
        .place(board(Rect::around({414, 62}, 276, 76), colour::paper, 38))
        .place("things/effects#star", at(316, 63).scaled(1.2));
}

Symbol stickerRewards() {
    std::vector<Art> stickers;
    // Stickers are numbered from 0, so sticker n is choice n + 1 when choices are counted from 1.
    for (int number = 0; number < com::hub::stickerCount; ++number) stickers.push_back(stickerPicture(number));
    return choices(stickers);
}

Symbol gameRewards() {
    Symbol games = Symbol().stopAt(1);
    // Each locked game gets the next frame, in the table's order, and its name as the label. The
    // frame is raised by hand at the end of the body, so skipping a row early would put two games
    // on one frame. The offset brings the console's centre to the origin.
    for (int frame = 1; const com::hub::LevelEntry& row : com::hub::levelsLocked()) {
        games.label(frame, row.gameName).place(console(row), at(consoleCentre * -1), on(frame));
        ++frame;
    }
    return games;
}

/// A ring of loose stars. Code turns it, and small pictures are far cheaper to turn than one as large as the ring.
Symbol bang() {
    constexpr int stars = 12;
    return Symbol().repeat(stars, [](Symbol& ring, int i) {
        constexpr std::array colours{colour::yellow, colour::pink, colour::yellow, colour::orange};
        // Twelve stars stand 30 degrees apart. The offset is worked out from the turn before the
        // scale is applied, so large and small stars alike are centred 212 from the middle. Sizes
        // repeat every 2 stars and colours every 4, which makes the large ones yellow and the
        // small ones pink or orange by turns. Another count should be a multiple of 4, or the
        // pattern breaks where the ring closes.
        const Pose round = Pose{}.turned(360.0 * i / stars);
        ring.place(picture("hub/menu/buttons#smiling-star", colours[i % colours.size()]),
                   round.scaled(i % 2 == 0 ? 0.7 : 0.48) + at(round.matrix().map(Point{0, -212})));
    });
}

// Both children are called rewards, but each stands only on the frame of its kind, so one name
// finds whichever is showing. The ring of stars goes in before the bubble and turns behind it.
Symbol prize() {
    return Symbol()
        .stopAt(1)
        .place("hub/menu/prizes#halo")
        .child("bang", bang())
        .place("hub/menu/prizes#bubble")
        .child("rewards", stickerRewards(), Pose{}.scaled(1.65), on(frameFor(Unlock::Sticker)))
        .child("rewards", gameRewards(), Pose{}.scaled(1.08), on(frameFor(Unlock::Level)));
}

} // namespace

Art goods(Unlock kind) {
    // Any kind other than a sticker gets the handheld, so a new kind would need a case here.
    return kind == Unlock::Sticker ? "hub/menu/prizes#packet" : "hub/menu/buttons#handheld";
}

// The question goes in after the offers so that it covers them, and the close button goes in last
// so that it stays on top.
Symbol shopWindow() {
    return Symbol()
        .stopAt(1)
        .lastFrame(Shop::wideFrame)
        .place(stall())
        .child("currentScore", text("", walletStyle()), at(356, 79))
        .child("item0", offer(Unlock::Sticker, "Sticker"), at(160, 504))
        .child("item1", offer(Unlock::Level, "New game"), at(640, 504))
        .child("confirmPurchase", confirmPurchase())
        .child("closeButton", backButton(), closeButtonPose());
}

Symbol prizeBubble() {
    constexpr int leaving = PrizeBubble::leavingFrame;
    // The bubble rises by 50 over the six frames before this one and is gone here. The sparkles
    // start on it and the sound comes one frame later, while the shade takes from here to
    // bubbleEnd to clear. It must therefore stay below bubbleEnd.
    constexpr int pop = leaving + 6;
    const Pose centre = at(designArea.centre());
    return Symbol()
        .stopAt(1)
        .lastFrame(bubbleEnd)
        .place(shade(), from(2), fadeIn(1, 8), fadeOut(pop, bubbleEnd))
        .child("prize", prize(), centre, from(2), arrive(2, 14, {0, 560}, Ease::Overshoot),
               slide(leaving, pop, {0, -50}, Ease::In), fadeOut(pop - 1, pop))
        .place(steady(effects::confetti(380)), at(400, 480), during(PrizeBubble::jackpotFrame, 50))
        .place(effects::sparkles(280), centre, from(pop))
        .sound(pop + 1, "PopSound");
}

} // namespace art::hub
