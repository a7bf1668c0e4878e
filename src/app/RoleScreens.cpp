#include "app/Screens.h"
#include "shell/LayerManager.h"

namespace vork {

void registerRoleScreens() {
    // To come: RoleHub, RoleUp and RoleList.
}

} // namespace vork
