#pragma once

#include "com/Platform.h"
#include "com/hub/PrizeBubble.h"
#include "com/hub/Progress.h"

namespace com::hub {

/// Prices rise in tiers with the number already bought or won.
int getStickerPrice(const Progress& progress);
int getGamePrice(const Progress& progress);

/// The star shop, where the wallet buys a sticker or the next locked game.
class Shop : public Listener {
public:
    static constexpr int wideFrame = 4;
    static constexpr int onSaleFrame = 1;
    static constexpr int soldOutFrame = 2;

    explicit Shop(Glimmet& hub) : hub_(hub) {}

    void openShop();
    void closeShop();
    bool isOpen() const;
    /// Suits the window to the screen.
    void layOut();

private:
    void configureShop();
    void configureOffer(Clip& item, Unlock kind, bool soldOut);
    void askToBuy(Unlock kind);
    void confirm();
    void decline();
    int priceOf(Unlock kind) const;
    Clip& window() const;
    Clip& confirmation() const { return window().child("confirmPurchase"); }

    Glimmet& hub_;
    /// What the confirmation is asking about.
    Unlock wanted_ = Unlock::Sticker;
};

} // namespace com::hub
