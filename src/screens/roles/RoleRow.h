#pragma once

#include "engine/ui/ImageView.h"
#include "roles/Skill.h"

namespace vork {

/// One row of the in-level role list: a role with the skill that it took into the level.
struct RoleRow {
    /// Draws the skill as it is stored, with its price, or the role's unlock.
    void show() const;

    const Skill* skill = nullptr;
    bool owned = false;
    ui::ImageView* item = nullptr;
    /// Where the layout has the block of numbers.
    Vec2 infoPosition = {};
};

} // namespace vork
