#pragma once

#include "roles/Role.h"
#include "shell/SessionTypes.h"

namespace vork {

class Node;

/// What the skill upgrade dialog asks of the skill selection screen when it closes with `RoleUpOpener::SkillSelect`.
/// The screen derives from this beside its layer class, and is the session's temp layer when the dialog opens.
class SkillPages {
public:
    /// Gives the colour's active skills their portraits.
    virtual void initPageRoleImg(RoleColorType color) = 0;
    /// Shows each of the colour's skills as active or locked.
    virtual void initNewPageView(RoleColorType color) = 0;

protected:
    ~SkillPages() = default;
};

/// Leaves in the session what the skill upgrade dialog and the role offers read: the skill, and who is asking. An offer
/// that passes its own request on only needs to open `LayerType::RoleUp`.
void handOverSkill(RoleColorType color, SkillNo no, RoleUpOpener code, Node* opener);

/// Hands the skill over and opens the dialog on the current scene. With `RoleUpOpener::Lottery` it only presents the
/// skill and calls nobody back.
void openSkillDialog(RoleColorType color, SkillNo no, RoleUpOpener code, Node* opener);

} // namespace vork
