/*
 * Draws one skill in the hub, either active with its degree and upgrade button or locked with a
 * placeholder name and a lock. The slot stores no degree or lock state: show() reads the degree
 * and is told whether the skill is active.
 */
#include "screens/roles/SkillSlot.h"

#include "data/GameDataManager.h"
#include "engine/ui/ImageView.h"
#include "shell/AcManager.h"

namespace vork {
namespace {
/// Without a degree badge at its side, the name moves left into the middle of its plate.
constexpr float kLockedNameShift = -30;
} // namespace

// The name's x is taken from the untouched layout, before show() can move it. With 100 stored, a
// locked name stands at 70 and returns to exactly 100 once active.
SkillSlot::SkillSlot(const Skill& skill, ui::Widget* item)
    : shownSkill(&skill), item(item), activeNameX(item->find("role_name")->position().x) {}

void SkillSlot::show(bool active) const {
    GameDataManager& data = GameDataManager::getInstance();
    const int degree = data.number(skill().degreeKey());

    item->find<ui::Text>("role_name")->setText(data.getChineseWord(active ? skill().name : ChineseKey::RupRoleUnown));
    reLayoutRoleNamePos(active);
    item->find<ui::ImageView>("role_icon")
        ->setPicture(active ? GameDataManager::getRoleIconImg(skill().color, skill().no, degree)
                            : skill().lockedPicture(kMaxGrade));
    item->find<ui::Text>("degree_num")->setNumber(degree);
    item->find("degree_bg")->setVisible(active);
    button()->setVisible(active);
    item->find("statBg")->setVisible(!active);
    item->find("lock")->setVisible(!active);
}

void SkillSlot::reLayoutRoleNamePos(bool active) const {
    item->find("role_name")->setX(activeNameX + (active ? 0 : kLockedNameShift));
}

void SkillSlot::setPulsing(bool pulsing) const {
    // A pulse can be stopped at any size, so the scale is reset afterwards. Stopping first also
    // keeps repeated calls from stacking pulses.
    button()->stopAllActions();
    button()->setScale(1);
    if (pulsing)
        startPulse(button());
}

void startPulse(Node* button) {
    AcManager::getInstance().exeScaleUpAndDown(button, 1.1f, 0.8f);
}

} // namespace vork
