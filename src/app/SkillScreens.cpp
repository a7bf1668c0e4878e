#include "app/Screens.h"
#include "shell/LayerManager.h"

namespace vork {

void registerSkillScreens() {
    // To come: SkillSelect.
}

} // namespace vork
