#include "app/Screens.h"
#include "shell/LayerManager.h"
#include "shop/GiftBags.h"
#include "shop/NAwardBagShop.h"
#include "shop/PowerShopLayer.h"
#include "shop/RoleBags.h"
#include "shop/ShopLayer.h"

namespace vork {

void registerShopScreens() {
    LayerManager& layers = LayerManager::getInstance();
    layers.registerPopup<PowerShopLayer>(LayerType::PowerShop);
    layers.registerPopup<ShopLayer>(LayerType::DiamondShop);
    layers.registerPopup<NAwardBagShop>(LayerType::AwardChest);

    layers.registerPopup<ChangSaleBagShop>(LayerType::ChangSaleBag);
    layers.registerPopup<LimitSaleBagShop>(LayerType::LimitSaleBag);
    layers.registerPopup<HitLevelBagShop>(LayerType::HitLevelBag);
    for (const LayerType type : {LayerType::VipBag, LayerType::ExpBag})
        layers.registerPopup<BagShopLayer>(type, [type](BagShopLayer& bag, Node*) { bag.setDialogType(type); });

    layers.registerPopup<NewPlayerGiftBag>(LayerType::NewPlayerBag);
    layers.registerPopup<LuckRoleBagShop>(LayerType::LuckRoleBag);
    layers.registerPopup<RoleUnlockBagShop>(LayerType::RoleUnlockBag);
}

} // namespace vork
