/*
 * Draws one row of the role list from the stored degree of its skill, the row's owned flag and the
 * game's tables. RoleRow::show() works out what the row says, and the helpers write the price, the
 * numbers and the button's look into the layout's named nodes. Nothing is kept between calls and
 * nothing is bought here, so a row can be drawn again after any change in the data. Its skill and
 * item must be set first.
 */
#include "screens/roles/RoleRow.h"

#include "data/FormatText.h"
#include "data/GameDataManager.h"
#include "engine/ui/Text.h"
#include "shell/CustomsManager.h"
#include "tables/DataMapConfig.h"

namespace vork {
namespace {

struct ButtonLook {
    const char* picture;
    Color label;
};

constexpr ButtonLook kAffordable{"green_btn_v3.png", {82, 126, 10}};
constexpr ButtonLook kOutOfReach{"yellow_btn_v3.png", {185, 111, 30}};
constexpr std::array kRankStars = {"star.png", "star2.png", "star3.png"};
/// At the last degree the numbers move down into the place of the price.
constexpr Vec2 kMaxDegreeShift{0, -20};

std::string word(const std::string& key) {
    return DataMapConfig::getInstance().queryChineseWord(key);
}

std::string costText(const UpgradeNeed& need) {
    // The amounts above zero choose the phrase, since the phrases take different arguments. A need
    // of 20 zuan, 5 xiancao and 0 xianguo passes the first two cases and fills
    // role_up_cdt_zuan_red with 20 and 5.
    if (need.zuan <= 0)
        return need.xianguo > 0 ? formatText(word("role_up_condition"), need.xiancao, need.xianguo)
                                : formatText(word("role_up_cdt_red"), need.xiancao);
    if (need.xianguo > 0)
        return formatText(word("role_up_cdt_all"), need.zuan, need.xiancao, need.xianguo);
    return need.xiancao > 0 ? formatText(word("role_up_cdt_zuan_red"), need.zuan, need.xiancao)
                            : formatText(word("role_up_cdt_zuan"), need.zuan);
}

void dressButton(ui::ImageView* button, const ButtonLook& look, const std::string& caption) {
    button->setPicture(look.picture);
    auto* label = button->find<ui::Text>("label");
    label->setTextColor(look.label);
    label->setText(caption);
}

void showNumbers(Node* info, const Skill& skill, int degree) {
    info->find<ui::ImageView>("skill_icon")->setPicture(skill.icon());
    info->find<ui::Text>("data_degree")->setNumber(degree);
    info->find<ui::Text>("data_power")
        ->setNumber(GameDataManager::getInstance().queryRoleSkillPower(skill.color, skill.no, degree));
    info->find<ui::Text>("skill_desc")
        ->setText(CustomsManager::getInstance().queryRoleSkillDesc(skill.color, static_cast<int>(skill.no), degree));
}

} // namespace

void RoleRow::show() const {
    GameDataManager& data = GameDataManager::getInstance();
    const int degree = data.number(skill->degreeKey());
    // A role that is not owned never counts as finished, whatever degree is stored, so its unlock
    // button stays visible.
    const bool atMaximum = owned && degree >= kMaxDegree;

    item->setPicture(owned ? "ui/shop_menu/role_list_item_bg.png" : "ui/shop_menu/role_list_item_locl_bg.png");
    item->find("exp")->setVisible(!owned);
    item->find<ui::Text>("role_name")->setText(data.getChineseWord(skill->name));
    // Number 1 takes star.png; a number outside 1 to 3 makes at() throw.
    item->find<ui::ImageView>("role_star")->setPicture(kRankStars.at(static_cast<std::size_t>(skill->no) - 1));
    item->find<ui::ImageView>("role_icon")->setPicture(skill->gradePicture(owned ? gradeOfDegree(degree) : 1));
    item->find("role_hao")->setVisible(!atMaximum);
    item->find<ui::Text>("label_hao")
        ->setText(owned ? costText(data.queryUpGradeUserNeed(skill->no, degree)) : word("role_up_unlock_cnt"));

    Node* info = item->find("role_info");
    // Both cases start from the stored layout position, so repeated drawing does not let the block
    // drift.
    info->setPosition(atMaximum ? infoPosition + kMaxDegreeShift : infoPosition);
    showNumbers(info, *skill, degree);
    auto* button = info->find<ui::ImageView>("upbtn");
    button->setVisible(!atMaximum);
    // The test of owned comes first, so a locked role gets the yellow look without asking about an
    // upgrade.
    dressButton(button, owned && data.isTheRoleCanUpGrade(skill->color, skill->no) ? kAffordable : kOutOfReach,
                word(owned ? "label_upgrade" : "label_goumai"));
}

} // namespace vork
