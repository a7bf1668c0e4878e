/*
 * Takes the player from a level button into the game, and opens or clears the shops along the way.
 * A tap must pass the guide, last-button and entry-lock tests before the level is stored in the
 * session. Early levels are then tested for energy, and only when that succeeds is the entry lock
 * set. Level 1 goes straight to the game scene, and later levels go to skill selection.
 */
#include "data/GameDataManager.h"
#include "screens/hall/HallRules.h"
#include "screens/hall/MapLayer.h"
#include "shell/AnalyseDataManager.h"
#include "shell/AnalyticsWords.h"
#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"

namespace vork {
namespace {

/// Later levels leave the energy test to the skill screen.
constexpr int kLastLevelTestedHere = 3;
constexpr int kLastLevelOfFirstSkills = 2;

constexpr std::pair<LayerType, TempDataType> kShops[] = {{LayerType::PowerShop, TempDataType::PowerShopOpen},
                                                         {LayerType::DiamondShop, TempDataType::DiamondShopOpen}};

// The stored flag makes later calls return early, so the event is sent for the first game only.
void reportFirstGame(GameDataManager& data) {
    if (data.number(UserDataKey::FirstGame) != 0)
        return;
    AnalyseDataManager::reportCustomEvent(analytics::event::kStartGame, "First_Game");
    data.setFlag(UserDataKey::FirstGame, true);
}

SkillChoice firstSkills() {
    SkillChoice choice;
    for (const Role& role : kRoles)
        choice[role.color] = SkillNo::One;
    return choice;
}

} // namespace

void MapLayer::clickLevelBtnEvent(int level) {
    if (!buttonsActive())
        return;
    CustomsManager& session = CustomsManager::getInstance();
    // Tested before the entry lock, so the notice opens even while the lock is set, and no game is
    // begun for this button.
    if (level == hall::kLastButton) {
        session.updateTempData(TempDataType::NoticeKind, NoticeKind::LevelsNotOpen);
        LayerManager::getInstance().replaceLayerByScene(LayerType::Notice);
        return;
    }
    if (session.flag(TempDataType::LevelEntryLocked))
        return;

    GameDataManager& data = GameDataManager::getInstance();
    session.updateTempData(TempDataType::SkillSelectOpen, false);
    session.updateTempData(TempDataType::CurrentLevel, level);
    data.beginGame();
    // Returning here leaves the entry lock unset, so the player can buy energy and tap again. From
    // level 4 on a low balance does not stop the tap.
    if (level <= kLastLevelTestedHere && data.number(UserDataKey::Power) < data.levelEnergyCost()) {
        openShop(LayerType::PowerShop);
        return;
    }

    // Stops a second tap from entering a level again while the screens change. The map only sets
    // this lock and does not clear it.
    session.updateTempData(TempDataType::LevelEntryLocked, true);
    reportFirstGame(data);
    if (level <= kLastLevelOfFirstSkills) {
        data.updateCurrentGameSkillInfo(firstSkills());
        data.add(UserDataKey::LuckGiftStep, 1);
    }
    if (level == 1)
        startFirstLevel();
    else
        LayerManager::getInstance().replaceLayer(this, LayerType::SkillSelect);
    closeAllDialog(DialogType::BeforeLevel);
}

void MapLayer::startFirstLevel() {
    GameDataManager& data = GameDataManager::getInstance();
    data.setFlag(UserDataKey::FirstLevelGuide, true);
    SceneManager::getInstance().replaceScene(SceneType::Game);
    // Level 1 skips the skill screen, so its energy is taken here. clickLevelBtnEvent() has
    // already checked the balance, so it cannot fall below zero.
    data.subtract(UserDataKey::Power, data.levelEnergyCost());
    AnalyseDataManager::startTask(1);
}

void MapLayer::openShop(LayerType shop) {
    LayerManager::getInstance().replaceLayer(this, shop);
    CustomsManager::getInstance().updatePaySource(PaySourceType::Hall);
}

void MapLayer::closeAllDialog(DialogType type) {
    // Both named types clear the same shops; another value does nothing.
    if (type != DialogType::BeforeRoleHub && type != DialogType::BeforeLevel)
        return;
    CustomsManager& session = CustomsManager::getInstance();
    for (const auto& [shop, open] : kShops) {
        // The session flag tells whether the shop is open, and is cleared with the layer so that
        // the back key works again.
        if (session.flag(open)) {
            LayerManager::getInstance().deleteLayerByScene(this, shop);
            session.updateTempData(open, false);
        }
    }
}

void MapLayer::openNewLevel(int level) {
    Node* button = levelButton(level);
    if (!button)
        return;
    makePlayable(level, true);
    // A button opened before has no lock left, so a repeated call only binds it and sets its
    // picture again.
    if (Node* lock = button->childByName("lock"))
        lock->removeFromParent();
}

} // namespace vork
