#pragma once

#include "engine/ui/Text.h"
#include "roles/Skill.h"

namespace vork {

/// One skill's place on a page of the role hub. It keeps its widgets, which the upgrade guide may take off the screen.
class SkillSlot {
public:
    SkillSlot(const Skill& skill, ui::Widget* item);

    const Skill& skill() const { return *shownSkill; }
    ui::Widget* button() const { return item->find<ui::Widget>("upgrade"); }

    /// The hero at its stored degree, or asleep behind a lock.
    void show(bool active) const;
    /// Has the button pulse, or rest, from its normal size.
    void setPulsing(bool pulsing) const;

private:
    void reLayoutRoleNamePos(bool active) const;

    const Skill* shownSkill;
    Ref<ui::Widget> item;
    float activeNameX;
};

/// How a button of the hub asks for attention.
void startPulse(Node* button);

} // namespace vork
