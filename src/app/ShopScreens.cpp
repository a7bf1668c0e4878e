#include "app/Screens.h"
#include "shell/LayerManager.h"

namespace vork {

void registerShopScreens() {
    // To come: PowerShop, DiamondShop, AwardChest and the bags.
}

} // namespace vork
