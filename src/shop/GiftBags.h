#pragma once

#include "shop/OfferPopup.h"

/// The bags that give their goods and close.
namespace vork {

/// The standing offer, for a player who has run short of diamonds.
class ChangSaleBagShop : public OfferPopup {
public:
    ChangSaleBagShop();

private:
    void initViews() override;
};

/// Props for a player who keeps losing one level.
class HitLevelBagShop : public OfferPopup {
public:
    HitLevelBagShop();
};

/// The limited-time sale, with its countdown.
class LimitSaleBagShop : public OfferPopup {
public:
    LimitSaleBagShop();

private:
    void initViews() override;
};

/// One dialog for several bags, each shown as a card.
class BagShopLayer : public OfferPopup {
public:
    BagShopLayer();

    /// Picks the card and the goods. A type that is no bag leaves nothing to take.
    void setDialogType(LayerType type);

private:
    void initViews() override;
    void closeDialog() override;

    bool isFirstGift = false;
};

/// Reports that the player has turned the new player's gift down, unless they have answered it before.
void reportFirstGiftDeclined();

} // namespace vork
