#include "app/Screens.h"
#include "shell/LayerManager.h"
#include "shell/SceneManager.h"

namespace vork {

void registerHallScreens() {
    // To come: the map in place of this empty layer, Settings, Story, Notice, LockLevel, DayLogin and GetRole.
    SceneManager::getInstance().registerScene(
        SceneType::Hall, [] { return BaseLayer::sceneWith<BaseLayer>(SceneManager::kMapLayerTag); });
}

} // namespace vork
