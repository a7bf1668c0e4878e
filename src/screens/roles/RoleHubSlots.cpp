/*
 * Fills the role pages with skill slots and answers taps on them. initContentView creates a slot
 * per colour and skill, and later refreshes go through that list to set lock state and pulsing
 * from the player's data. A tap opens the skill's dialog if the skill is active, or hands the
 * skill over and opens the unlock bag if not. Changes made elsewhere come back through
 * refreshLockView.
 */
#include "screens/roles/RoleUpGradeLayer.h"

#include "data/GameDataManager.h"
#include "screens/common/SkillDialog.h"
#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"

#include <algorithm>
#include <fmt/core.h>

namespace vork {
namespace {

/// The gate before this level sends the player here to upgrade the yellow role.
constexpr int kGateGuideLevel = 11;

GameDataManager& data() {
    return GameDataManager::getInstance();
}

} // namespace

void RoleUpGradeLayer::initContentView() {
    for (const RoleColorType color : kPageOrder) {
        Node* page = rolePageView->find(fmt::format("{}_page", roleOf(color).word));
        for (const SkillNo no : kSkillNos)
            initSlot(color, no, page->find<ui::Widget>(fmt::format("role_{}_item_bg", slotWord(no))));
        // The fourth item's "upgrade" widget also opens the fourth skill, in addition to the
        // targets bound by initSlot.
        onRelease(page->find("role_four_item_bg"), "upgrade",
                  [this, color] { showRoleUpGradeEvent(color, SkillNo::Four); });
        updateRoleJiHuoStat(color);
    }
    showFirstPage();
}

void RoleUpGradeLayer::initSlot(RoleColorType color, SkillNo no, ui::Widget* item) {
    const SkillSlot& slot = slots.emplace_back(skillOf(color, no), item);
    // The callbacks carry the colour and number instead of a reference to the slot, so they do not
    // depend on where the list keeps it.
    for (ui::Widget* target : {item, slot.button()})
        onRelease(target, [this, color, no] { showRoleUpGradeEvent(color, no); });
}

void RoleUpGradeLayer::showFirstPage() {
    CustomsManager& session = CustomsManager::getInstance();
    const bool guided =
        session.number(TempDataType::GateGuide) == 1 && data().number(UserDataKey::PassLevel) == kGateGuideLevel;
    // The request is used up here, so opening the hub again starts on the green page without the
    // hand.
    session.updateTempData(TempDataType::GateGuide, 0);
    showPointPage(guided ? RoleColorType::Yellow : RoleColorType::Green);
    if (guided)
        runAfter(0.5f, [this] { showButtonGuide(findSlot(RoleColorType::Yellow, SkillNo::One)->button()); });
}

const SkillSlot* RoleUpGradeLayer::findSlot(RoleColorType color, SkillNo no) const {
    const auto slot = std::ranges::find_if(
        slots, [&](const SkillSlot& each) { return each.skill().color == color && each.skill().no == no; });
    // Null when no slot has this colour and number; refreshLockView relies on that.
    return slot == slots.end() ? nullptr : &*slot;
}

// The colour is the slot's own: while the pages slide, it is not yet, or no longer, the current one.
void RoleUpGradeLayer::showRoleUpGradeEvent(RoleColorType color, SkillNo no) {
    // The one tap the upgrade guide waits for: the first green skill, once the spotlight is
    // revealed.
    const bool awaited = input == Input::GuidedSlot && color == RoleColorType::Green && no == SkillNo::One;
    if (input != Input::All && !awaited)
        return;
    // An accepted tap ends the guide, so the whole screen answers again and the spotlight or hand
    // goes.
    input = Input::All;
    removeGuideUpGradePage();
    if (data().haveTheRoleSkillActive(color, no)) {
        openSkillDialog(color, no, RoleUpOpener::RoleHub, this);
    } else {
        handOverSkill(color, no, RoleUpOpener::RoleHubUnlock, this);
        LayerManager::getInstance().replaceLayerByScene(LayerType::RoleUnlockBag);
    }
}

void RoleUpGradeLayer::updateRoleJiHuoStat(RoleColorType color) {
    for (const SkillSlot& slot : slots) {
        // A slot shows as unlocked when both the role is owned and the skill is active; an active
        // skill of a role not owned stays locked.
        const Skill& skill = slot.skill();
        if (skill.color == color)
            slot.show(data().number(skill.role().ownedKey) != 0 && data().number(skill.activeKey()) != 0);
    }
}

void RoleUpGradeLayer::updateUpGradeNumTip() {
    for (const Role& role : kRoles) {
        // The tab's dot counts the role's skills that can be upgraded and disappears at zero.
        const int count = data().queryTheUpGradeSkillNumByRole(role.type);
        Node* dot = tabOf(role.color)->find("role_dot");
        dot->setVisible(count > 0);
        dot->find<ui::Text>("skill_num")->setNumber(count);
    }
    for (const SkillSlot& slot : slots)
        slot.setPulsing(data().isTheRoleCanUpGrade(slot.skill().color, slot.skill().no));
    // The lock state is refreshed for the current colour alone, so a change on another page needs
    // its own call to updateRoleJiHuoStat.
    updateRoleJiHuoStat(currentColor);
}

void RoleUpGradeLayer::refreshLockView(RoleColorType color, SkillNo no) {
    if (const SkillSlot* slot = findSlot(color, no))
        slot->show(true);
    updateUpGradeNumTip();
    showPointPage(color);
}

void RoleUpGradeLayer::refreshLockView(RoleColorType color) {
    // The other overload refreshes currentColor before it turns the page, so a role on a page not
    // yet shown must be updated here first.
    updateRoleJiHuoStat(color);
    refreshLockView(color, SkillNo::None);
}

} // namespace vork
