#pragma once

#include "data/GameDataManager.h"
#include "shell/LayerManager.h"

namespace vork {

inline bool hasPurchased() {
    return GameDataManager::getInstance().number(UserDataKey::FirstCharge) != 0;
}

/// Opens the first-purchase bag, or the standing offer once that has been bought.
inline void openGiftPage() {
    LayerManager::getInstance().replaceLayerByScene(hasPurchased() ? LayerType::ChangSaleBag : LayerType::NewPlayerBag);
}

} // namespace vork
