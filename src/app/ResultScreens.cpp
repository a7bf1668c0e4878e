#include "app/Screens.h"
#include "shell/LayerManager.h"

namespace vork {

void registerResultScreens() {
    // To come: GameWin, GameFail, Pause, GameFailStep and Tip.
}

} // namespace vork
