/*
 * Lists the roles with a skill each, and lets the player upgrade an owned role or buy one that is
 * missing. initRows builds the rows once, and the buttons then work on those same rows. Both ways
 * of success update the skill info in play and end in celebrate, which blocks the row buttons
 * until its texts have risen and then redraws the rows. An unlock takes two steps: rowButtonEvent
 * remembers the row and callUnlockEffect completes it.
 */
#include "screens/roles/RoleListUpLayer.h"

#include "data/FormatText.h"
#include "data/GameDataManager.h"
#include "engine/scene/Sprite.h"
#include "roles/SkillUpgrade.h"
#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"
#include "shell/ResourceNames.h"
#include "tables/DataMapConfig.h"

#include <algorithm>

namespace vork {
namespace {

// One layout item per role. The at() in initRows throws if there are more roles than names.
constexpr std::array kRowNames = {"item_one", "item_two", "item_three", "item_four", "item_five"};
constexpr int kShadeOpacity = 150;
constexpr float kPortraitScale = 2;

GameDataManager& data() {
    return GameDataManager::getInstance();
}

std::string word(const std::string& key) {
    return DataMapConfig::getInstance().queryChineseWord(key);
}

std::string portraitOf(const Skill& skill) {
    // The picture follows the degree at the time of the call, so calling before or after an
    // upgrade can give different portraits.
    return skill.gradePicture(data().queryTheRolePinDegree(skill.color, skill.no));
}

/// A role that joined after the level began may not have the skill on record, and shows the first that it has.
SkillNo skillInPlay(RoleColorType color, const RoleSkillInfo& info) {
    if (data().haveTheRoleSkillActive(color, info.skillNo))
        return info.skillNo;
    const auto active =
        std::ranges::find_if(kSkillNos, [color](SkillNo no) { return data().haveTheRoleSkillActive(color, no); });
    // With no active skill at all, the role falls back to its first.
    return active == kSkillNos.end() ? SkillNo::One : *active;
}

} // namespace

RoleListUpLayer::RoleListUpLayer() : Popup(res::layout::kRoleList) {}

void RoleListUpLayer::build() {
    bindClose("close");
    bind("more_role", [this] { moreRoleEvent(); });
    addShadow(find<ui::Text>("title"));
    addShadow(find<ui::Text>("label_own"), 1);
    initRows();
    initRoleItemView();
    updateUserThing();
    // The balances are read again each second, so spending or buying elsewhere shows up without a
    // notice to this list.
    schedule("updateUserThing", 1, [this] { updateUserThing(); });
    openAsDialog(find("root_bg"));
}

void RoleListUpLayer::initRows() {
    for (const Role& role : kRoles) {
        const std::optional<RoleSkillInfo> info = data().getCurrentRoleSkillInfoByColor(role.color);
        // A role without current skill info counts as not owned and is listed with its first
        // skill, the one an unlock would bring.
        rows.push_back({&skillOf(role.color, info ? skillInPlay(role.color, *info) : SkillNo::One), info.has_value()});
    }
    // Owned roles move to the top and both groups keep their order: if the first and third of five
    // are owned, the order becomes 1, 3, 2, 4, 5. This must precede the loop below, which ties
    // rows to layout items.
    std::ranges::stable_partition(rows, &RoleRow::owned);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        RoleRow& row = rows[index];
        row.item = find<ui::ImageView>(kRowNames.at(index));
        row.infoPosition = row.item->find("role_info")->position();
        // The callback holds a reference into rows, so rows must not grow or be reordered after
        // this loop.
        onRelease(row.item, "upbtn", [this, &row] { rowButtonEvent(row); });
    }
}

void RoleListUpLayer::initRoleItemView() {
    for (const RoleRow& row : rows)
        row.show();
}

void RoleListUpLayer::updateUserThing() {
    find<ui::Text>("own_red_rose")->setText(data().getUserData(UserDataKey::Xiancao));
    find<ui::Text>("own_white_rose")->setText(data().getUserData(UserDataKey::Xianguo));
    find<ui::Text>("own_zuan")->setText(data().getUserData(UserDataKey::Diamond));
}

void RoleListUpLayer::moreRoleEvent() {
    // Set before the hub opens, so that the hub can find it in the session.
    CustomsManager::getInstance().updateTempData(TempDataType::RoleHubFromLevel, true);
    close();
    LayerManager::getInstance().replaceLayerByScene(LayerType::RoleHub);
}

void RoleListUpLayer::rowButtonEvent(RoleRow& row) {
    // A second purchase during the effect would lay another shade over the first.
    if (isCelebrating)
        return;
    if (row.owned) {
        upgradeEvent(*row.skill);
    } else {
        // The row is remembered before the offer is made, because callUnlockEffect takes no
        // argument and finds its row here.
        rowToUnlock = &row;
        PayManager::getInstance().takeOffer(this, SourceLayer::RoleList, Goods::RoleUnlockBag);
    }
}

void RoleListUpLayer::upgradeEvent(const Skill& skill) {
    // Taken before the purchase, since the picture depends on the degree that buyNextDegree
    // raises. The effect shows the old portrait.
    const std::string portraitBefore = portraitOf(skill);
    const std::optional<SkillUpgrade> upgrade = buyNextDegree(skill);
    // No upgrade was made, so a sale bag opens and the rows stay as they are.
    if (!upgrade) {
        LayerManager::getInstance().replaceLayerByScene(LayerType::ChangSaleBag);
        return;
    }
    updateCurrentRoomSkillInfo();
    celebrate(portraitBefore, {{word("up_degree_success")},
                               {word("up_degree_add_label"), 0.8f},
                               {formatText(word("label_pin_power_tip"), upgrade->powerGain), 1.2f}});
}

void RoleListUpLayer::callUnlockEffect() {
    // Taking the row out makes a repeated call harmless: it finds null and returns, so the effect
    // is not shown twice.
    RoleRow* row = std::exchange(rowToUnlock, nullptr);
    if (!row)
        return;
    data().unLockRoleByColor(row->skill->color, row->skill->no);
    // The row turns into an upgrade row but keeps its place; the owned rows are sorted to the top
    // when the list is built.
    row->owned = true;
    updateCurrentRoomSkillInfo();
    celebrate(portraitOf(*row->skill), {{word("label_unlock_success")}});
}

void RoleListUpLayer::celebrate(const std::string& portrait, const std::vector<RisingText>& lines) {
    isCelebrating = true;
    auto* shade = add<ColorLayer>(kBlack);
    shade->setOpacity(kShadeOpacity);
    shade->add<Sprite>("ui/kit/rays.png")->setPosition(size().center());
    auto* hero = shade->add<Sprite>(portrait);
    hero->setPosition(size().center());
    hero->setScale(kPortraitScale);
    // The shade lives until the last text is done. Only then do the rows show the new state and
    // the buttons answer again.
    showRisingTexts(this, hero->position(), lines, [this, shade] {
        isCelebrating = false;
        shade->removeFromParent();
        initRoleItemView();
    });
}

} // namespace vork
