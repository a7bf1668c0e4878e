#include "app/Screens.h"
#include "shell/LayerManager.h"

namespace vork {

void registerLevelScreens() {
    // To come: the game scene, GoalAlert, NewAlert, PropBuy, PropLock and PropShop.
}

} // namespace vork
