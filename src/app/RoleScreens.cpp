/*
 * Gives the role hub, the upgrade popup and the role list their classes, by type alone and with no
 * setup step.
 */
#include "app/Screens.h"
#include "screens/roles/RoleListUpLayer.h"
#include "screens/roles/RoleUpGradeLayer.h"
#include "screens/roles/RoleUpLayer.h"
#include "shell/LayerManager.h"

namespace vork {

void registerRoleScreens() {
    LayerManager& layers = LayerManager::getInstance();
    layers.registerPopup<RoleUpGradeLayer>(LayerType::RoleHub);
    layers.registerPopup<RoleUpLayer>(LayerType::RoleUp);
    layers.registerPopup<RoleListUpLayer>(LayerType::RoleList);
}

} // namespace vork
