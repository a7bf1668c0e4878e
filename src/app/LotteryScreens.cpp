/*
 * Gives the two lottery popup types their classes; it registers no scene type for them.
 */
#include "app/Screens.h"
#include "lottery/BaoXiangLayer.h"
#include "lottery/LotterySurpriseLayer.h"
#include "shell/LayerManager.h"

namespace vork {

void registerLotteryScreens() {
    LayerManager& layers = LayerManager::getInstance();
    layers.registerPopup<BaoXiangLayer>(LayerType::BaoXiang);
    layers.registerPopup<LotterySurpriseLayer>(LayerType::LotterySurprise);
}

} // namespace vork
