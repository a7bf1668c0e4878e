/*
 * Binds the scene in which a level is played, and the goal, novelty and prop popups, to the
 * classes that build them.
 */
#include "app/Screens.h"
#include "level/GameLayer.h"
#include "level/popups/GoalAlertLayer.h"
#include "level/popups/NewAlert.h"
#include "level/popups/PropPopups.h"
#include "shell/LayerManager.h"
#include "shell/SceneManager.h"

namespace vork {

void registerLevelScreens() {
    SceneManager::getInstance().registerScene(SceneType::Game, GameLayer::createScene);
    auto& popups = LayerManager::getInstance();
    // The layer type is the key that callers use and the template argument is the class made for
    // it.
    popups.registerPopup<GoalAlertLayer>(LayerType::GoalAlert);
    popups.registerPopup<NewAlert>(LayerType::NewAlert);
    popups.registerPopup<PropShop>(LayerType::PropShop);
    popups.registerPopup<PropBuyLayer>(LayerType::PropBuy);
    popups.registerPopup<PropLockLayer>(LayerType::PropLock);
}

} // namespace vork
