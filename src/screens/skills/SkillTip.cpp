/*
 * Shows a short tip about the skill on a role's current page, with its stored degree and power,
 * and fades it out.
 */
#include "data/FormatText.h"
#include "data/GameDataManager.h"
#include "screens/skills/RoleSkillSelectedLayer.h"

namespace vork {
namespace {

constexpr float kTipSeconds = 4;
constexpr float kFadeSeconds = 2;

std::string tipText(const Skill& skill) {
    GameDataManager& data = GameDataManager::getInstance();
    return formatText(data.getChineseWord(ChineseKey::RoleTipFormat), data.getChineseWord(skill.name),
                      data.number(skill.degreeKey()), data.number(skill.powerKey()));
}

} // namespace

void RoleSkillSelectedLayer::showRoleTipView(RoleColorType color) {
    Node* tip = find("role_item_bg");
    // On a page without a skill the previous text stays, and only the block picture changes.
    if (const Skill* skill = findSkill(color, columns.at(color).shownSkill()))
        tip->find<ui::Text>("role_tip")->setText(tipText(*skill));
    tip->find<ui::ImageView>("block_icon")->setPicture(std::string(roleOf(color).pieceWord) + "_plain_normal.png");

    tip->setVisible(true);
    tip->setOpacity(255);
    // Ends the fade of an earlier tip, so the new one gets its full four seconds.
    tip->stopAllActions();
    // The tip is gone after six seconds, and its opacity is restored only once it is hidden, so it
    // does not flash.
    tip->runAction(act::sequence({act::delay(kTipSeconds), act::fadeOut(kFadeSeconds), act::hide(),
                                  act::call([tip] { tip->setOpacity(255); })}));
}

} // namespace vork
