/*
 * Sells stickers and games for stars from the wallet. Opening the shop lays out its window and
 * fills in both offers from the progress. A press on an offer that the wallet can cover brings up
 * the confirmation, and a yes there charges the price, adds the prize and fills in both offers
 * again. Between question and answer `wanted_` alone holds what is being bought.
 */
#include "com/hub/Shop.h"

#include "com/Glimmet.h"

#include <algorithm>

namespace com::hub {
namespace {

constexpr std::array stickerPrices{3, 5, 7, 10, 12, 15, 17, 20, 22, 25};
constexpr std::array gamePrices{10, 15, 20, 25, 30};
constexpr Colour unaffordableTint = 0x333333;
constexpr double closeButtonMargin = 5;

// Cuts the stock into tiers, rounding their size up: 12 items at 5 prices make tiers of 3, so with
// 7 owned the index is 7 / 3 = 2, the third price. The cap matters when all is owned, as 15 of 15
// gives 15 / 3 = 5, one past the last price. The stock must be at least 1, or the division is by
// zero.
int tieredPrice(std::span<const int> prices, int owned, int stock) {
    const int tiers = static_cast<int>(prices.size());
    const int tierSize = (stock + tiers - 1) / tiers;
    return prices[std::min(owned / tierSize, tiers - 1)];
}

} // namespace

int getStickerPrice(const Progress& progress) {
    return tieredPrice(stickerPrices, progress.stickersBought(), stickerCount);
}

int getGamePrice(const Progress& progress) {
    return tieredPrice(gamePrices, progress.levelsBought, lockedNum);
}

void Shop::openShop() {
    window().show();
    layOut();
    confirmation().hide();
    configureShop();
    window().child("closeButton").select.add(this, &Shop::closeShop);
    hub_.menu().setStarsAnimating(false);
}

void Shop::layOut() {
    hub_.screen().layOut(window(), wideFrame);
    Clip& closeButton = window().child("closeButton");
    closeButton.setX(hub_.screen().getStageBorder(app::Edge::LEFT, true) + closeButton.width() / 2 + closeButtonMargin);
}

void Shop::closeShop() {
    mixer().play("Click");
    hub_.menu().setStarsAnimating(true);
    window().hide();
}

bool Shop::isOpen() const {
    const Clip* clip = hub_.find("shopWindow");
    return clip && clip->visible();
}

void Shop::configureShop() {
    const Progress& progress = hub_.progress();
    window().child<TextField>("currentScore").setText("= " + std::to_string(progress.wallet()));
    configureOffer(window().child("item0"), Unlock::Sticker, progress.stickersBought() >= stickerCount);
    configureOffer(window().child("item1"), Unlock::Level, progress.tempLocked().empty());
}

void Shop::configureOffer(Clip& item, Unlock kind, bool soldOut) {
    item.gotoAndStop(soldOut ? soldOutFrame : onSaleFrame);
    if (soldOut) return;
    item.child<TextField>("starCost").setNumber(priceOf(kind));

    const bool affordable = hub_.progress().wallet() >= priceOf(kind);
    Clip& buyButton = item.child("buyButton");
    buyButton.setTakesInput(affordable);
    buyButton.setTint(unaffordableTint, affordable ? 0 : 0.8);
    // Offers are filled in at each opening and after each purchase, so the earlier handler is
    // taken off first and a press asks once.
    buyButton.select.remove(this);
    buyButton.select.add(this, [this, kind] { askToBuy(kind); });
}

void Shop::askToBuy(Unlock kind) {
    mixer().play("Click");
    wanted_ = kind;
    Clip& question = confirmation();
    question.show();
    question.gotoAndStop(frameFor(kind));
    const std::string opening = kind == Unlock::Sticker ? "Buy a sticker for " : "Buy a new game for ";
    question.child<TextField>("popupText").setText(opening + std::to_string(priceOf(kind)) + " stars?");
    question.child("buyButton").select.add(this, &Shop::confirm);
    question.child("closeButton").select.add(this, &Shop::decline);
}

void Shop::confirm() {
    mixer().play("Click");
    // The payment reaches the store in the same write as the prize.
    hub_.progress().starsSpent += priceOf(wanted_);
    // The price is charged before this, as it is worked out from what is already owned and the
    // prize may lift it to the next tier.
    hub_.prizes().addUnlock(wanted_);
    if (wanted_ == Unlock::Level && hub_.onMenu()) hub_.menu().gamesAlbum().setupGames();
    configureShop();
    confirmation().hide();
}

void Shop::decline() {
    mixer().play("Click");
    confirmation().hide();
}

int Shop::priceOf(Unlock kind) const {
    return kind == Unlock::Sticker ? getStickerPrice(hub_.progress()) : getGamePrice(hub_.progress());
}

Clip& Shop::window() const {
    return hub_.child("shopWindow");
}

} // namespace com::hub
