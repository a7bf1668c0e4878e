/*
 * Starts the level from the player's choice. `beginGameEvent` checks and takes the energy, has
 * `checkTheSelectedSkill` store one skill for each role, and then changes the scene and reports
 * the start.
 */
#include "data/GameDataManager.h"
#include "screens/common/CurrencyHeader.h"
#include "screens/skills/RoleSkillSelectedLayer.h"
#include "screens/skills/SkillRules.h"
#include "shell/AnalyseDataManager.h"
#include "shell/CustomsManager.h"
#include "shell/SceneManager.h"

namespace vork {
namespace {

// Slot 0 stands for the first skill, the order in which `settleSkill` indexes the array.
skills::ActiveSkills activeSkills(RoleColorType color) {
    skills::ActiveSkills active{};
    for (std::size_t slot = 0; slot < active.size(); ++slot)
        active[slot] = GameDataManager::getInstance().haveTheRoleSkillActive(color, kSkillNos[slot]);
    return active;
}

} // namespace

void RoleSkillSelectedLayer::beginGameEvent() {
    if (isGuiding() || startPending)
        return;
    GameDataManager& data = GameDataManager::getInstance();
    const int cost = data.levelEnergyCost();
    if (data.number(UserDataKey::Power) < cost) {
        openEnergyShop(PaySourceType::SkillSelect);
        return;
    }

    // Set only once the energy suffices, so the player can try again after a visit to the shop,
    // while a second tap cannot pay twice.
    startPending = true;
    data.subtract(UserDataKey::Power, cost);
    // The level seats its heroes while its scene is being built.
    checkTheSelectedSkill();
    AudioPlayer::getInstance().playSound(SoundType::ButtonClick);
    data.add(UserDataKey::LuckGiftStep, 1);
    AudioPlayer::getInstance().playSound(SoundType::LevelStart);
    SceneManager::getInstance().replaceScene(SceneType::Game);

    CustomsManager& session = CustomsManager::getInstance();
    session.setCurrSceneLayerType(SceneLayerType::Playing);
    session.updateTempData(TempDataType::SkillSelectOpen, false);
    AnalyseDataManager::startTask(session.currentLevel());
    // The balance is read after the payment: a player with 20 who pays 5 is reported with a cost
    // of 5 and 15 left.
    AnalyseDataManager::lostVirtualCoin(analytics::reason::kGame, analytics::currency::kPower, cost,
                                        data.number(UserDataKey::Power));
}

void RoleSkillSelectedLayer::checkTheSelectedSkill() {
    GameDataManager& data = GameDataManager::getInstance();
    const SkillChoice history = data.historySkillChoice();
    SkillChoice choice;
    for (const auto& [color, column] : columns) {
        const SkillNo shown = column.shownSkill();
        // Such a column adds nothing to the choice, and its stored skill stays unchanged.
        if (shown == SkillNo::None)
            continue;
        choice[color] = skills::settleSkill(color, shown, history.at(color), activeSkills(color));
        // The settled skill becomes the last one played, which the next visit falls back on.
        data.setNumber(roleOf(color).historyKey, static_cast<int>(choice[color]));
    }
    data.updateCurrentGameSkillInfo(choice);
}

} // namespace vork
