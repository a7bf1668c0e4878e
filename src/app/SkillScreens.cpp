/*
 * Puts the skill selection popup behind its layer type, with no setup step.
 */
#include "app/Screens.h"
#include "screens/skills/RoleSkillSelectedLayer.h"
#include "shell/LayerManager.h"

namespace vork {

void registerSkillScreens() {
    LayerManager::getInstance().registerPopup<RoleSkillSelectedLayer>(LayerType::SkillSelect);
}

} // namespace vork
