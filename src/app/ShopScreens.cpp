/*
 * Registers the shops, sale bags and gift bags as popups. Most classes stand behind a single type
 * and need no setup. The exceptions are an offer that is handed its parent node and a bag class
 * that serves two types.
 */
#include "app/Screens.h"
#include "shell/LayerManager.h"
#include "shop/GiftBags.h"
#include "shop/GoonBagShop.h"
#include "shop/NAwardBagShop.h"
#include "shop/PinUpRoleBag.h"
#include "shop/PowerShopLayer.h"
#include "shop/RoleBags.h"
#include "shop/ShopLayer.h"

namespace vork {

void registerShopScreens() {
    LayerManager& layers = LayerManager::getInstance();
    layers.registerPopup<PowerShopLayer>(LayerType::PowerShop);
    layers.registerPopup<ShopLayer>(LayerType::DiamondShop);
    layers.registerPopup<NAwardBagShop>(LayerType::AwardChest);
    layers.registerPopup<GoonBagShop>(LayerType::GoonBag,
                                      [](GoonBagShop& offer, Node* parent) { offer.setParentRoot(parent); });

    layers.registerPopup<ChangSaleBagShop>(LayerType::ChangSaleBag);
    layers.registerPopup<LimitSaleBagShop>(LayerType::LimitSaleBag);
    layers.registerPopup<HitLevelBagShop>(LayerType::HitLevelBag);
    // `type` is captured by value, because the loop variable is gone by the time a bag opens.
    // Opened as `ExpBag`, the layer is told `ExpBag`; the class alone would not tell it which of
    // the two it is.
    for (const LayerType type : {LayerType::VipBag, LayerType::ExpBag})
        layers.registerPopup<BagShopLayer>(type, [type](BagShopLayer& bag, Node*) { bag.setDialogType(type); });

    layers.registerPopup<NewPlayerGiftBag>(LayerType::NewPlayerBag);
    layers.registerPopup<LuckRoleBagShop>(LayerType::LuckRoleBag);
    layers.registerPopup<RoleUnlockBagShop>(LayerType::RoleUnlockBag);
    layers.registerPopup<PinUpRoleBag>(LayerType::PinUpBag);
}

} // namespace vork
