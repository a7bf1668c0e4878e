/*
 * Passes a request to the skill dialog through the session instead of through arguments.
 */
#include "screens/common/SkillDialog.h"

#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"

namespace vork {

void handOverSkill(RoleColorType color, SkillNo no, RoleUpOpener code, Node* opener) {
    CustomsManager& session = CustomsManager::getInstance();
    session.setTempRole(color, static_cast<int>(no));
    session.setTempLayer(opener);
    session.updateTempData(TempDataType::RoleUpOpener, code);
}

void openSkillDialog(RoleColorType color, SkillNo no, RoleUpOpener code, Node* opener) {
    // Has to come before the dialog opens, which reads the skill and its opener from the session.
    handOverSkill(color, no, code, opener);
    LayerManager::getInstance().replaceLayerByScene(LayerType::RoleUp);
}

} // namespace vork
