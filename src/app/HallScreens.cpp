/*
 * Binds the hall scene to the factory of `MapLayer` and the popups of the hall to their classes,
 * so that callers can ask for them by type alone.
 */
#include "app/Screens.h"
#include "screens/hall/DayLoginLayer.h"
#include "screens/hall/LockLevelLayer.h"
#include "screens/hall/MapLayer.h"
#include "screens/hall/Notices.h"
#include "screens/hall/SetLayer.h"
#include "shell/LayerManager.h"

namespace vork {

void registerHallScreens() {
    SceneManager::getInstance().registerScene(SceneType::Hall, &MapLayer::createScene);
    LayerManager& layers = LayerManager::getInstance();
    // None of these popups gets a setup function, so this is not the place where they learn their
    // parent node.
    layers.registerPopup<SetLayer>(LayerType::Settings);
    layers.registerPopup<StoryLayer>(LayerType::Story);
    layers.registerPopup<NoticeLayer>(LayerType::Notice);
    layers.registerPopup<LockLevelLayer>(LayerType::LockLevel);
    layers.registerPopup<DayLoginLayer>(LayerType::DayLogin);
    layers.registerPopup<GetRoleLayer>(LayerType::GetRole);
}

} // namespace vork
