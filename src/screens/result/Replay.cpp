/*
 * Checks and takes the energy for another attempt at the current level. payForReplay does not look
 * at the balance itself, so callers ask canAffordReplay first.
 */
#include "screens/result/Replay.h"

#include "data/GameDataManager.h"
#include "shell/AnalyseDataManager.h"
#include "shell/CustomsManager.h"

namespace vork {

bool canAffordReplay() {
    GameDataManager& data = GameDataManager::getInstance();
    return data.number(UserDataKey::Power) >= data.levelEnergyCost();
}

void payForReplay() {
    GameDataManager& data = GameDataManager::getInstance();
    const int cost = data.levelEnergyCost();
    // Subtracting comes before the report, which sends the balance that is left.
    data.subtract(UserDataKey::Power, cost);
    AnalyseDataManager::startTask(CustomsManager::getInstance().currentLevel());
    AnalyseDataManager::lostVirtualCoin(analytics::reason::kGame, analytics::currency::kPower, cost,
                                        data.number(UserDataKey::Power));
}

} // namespace vork
