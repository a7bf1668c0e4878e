/*
 * Fills the diamond shop by giving the "assure" button of each of the five items a handler that
 * passes that item's pack to PayManager.
 */
#include "shop/ShopLayer.h"

#include "shell/ResourceNames.h"
#include "shop/PayManager.h"

namespace vork {
namespace {

constexpr std::pair<const char*, Goods> kPacks[] = {
    {"item1", Goods::DiamondPack1}, {"item2", Goods::DiamondPack2}, {"item3", Goods::DiamondPack3},
    {"item4", Goods::DiamondPack4}, {"item5", Goods::DiamondPack5},
};

} // namespace

ShopLayer::ShopLayer() : Popup(res::layout::kDiamondShop) {}

void ShopLayer::build() {
    bindClose("close");
    for (const auto& [item, pack] : kPacks) {
        // Each handler stores its own goods value, so it doesn't depend on the loop variables.
        onRelease(find(item), "assure", [goods = pack] {
            AudioPlayer::getInstance().playSound(SoundType::ButtonClick);
            PayManager::getInstance().receivePayResult(goods);
        });
    }
    openAsDialog(find("root_bg"));
}

} // namespace vork
