/*
 * Fills three popups from session state, stored numbers and the word tables while they are being
 * built. Each build binds its closing buttons, writes its texts and starts an opening movement:
 * two hand their root to openAsDialog, while the role popup scales its own panel. They only read
 * the shared managers, so whatever they show has to be stored before they open.
 */
#include "screens/hall/Notices.h"

#include "data/FormatText.h"
#include "data/GameDataManager.h"
#include "engine/ui/ImageView.h"
#include "screens/hall/HallRules.h"
#include "shell/CustomsManager.h"
#include "shell/ResourceNames.h"
#include "tables/DataMapConfig.h"

#include <fmt/core.h>

namespace vork {

NoticeLayer::NoticeLayer() : Popup(res::layout::kNotice) {}

void NoticeLayer::build() {
    bindClose("assure_btn");
    bindClose("close");
    auto* content = find<ui::Text>("content");
    // Only Plain leaves the title as the layout has it. Each other kind replaces both the message
    // and the title.
    if (CustomsManager::getInstance().choice<NoticeKind>(TempDataType::NoticeKind) == NoticeKind::Plain) {
        content->setText(DataMapConfig::getInstance().queryChineseWord("pay_error"));
    } else {
        const GameDataManager& data = GameDataManager::getInstance();
        content->setText(data.getChineseWord(ChineseKey::LockCnt));
        find<ui::Text>("title")->setText(data.getChineseWord(ChineseKey::UnopenTitle));
    }
    addShadows(this, {"title", "content"});
    openAsDialog(find("rootBg"));
}

GetRoleLayer::GetRoleLayer() : Popup(res::layout::kGetRole) {}

void GetRoleLayer::build() {
    bindClose("assure_btn");
    addShadows(this, {"title"});
    const int level = GameDataManager::getInstance().number(UserDataKey::PassLevel);
    // A level without a gift role falls back to Blue, so the text and the portrait below always
    // have a role, and the same one.
    const RoleColorType role = hall::giftRole(level).value_or(RoleColorType::Blue);
    find<ui::Text>("cnt")->setText(formatText(DataMapConfig::getInstance().queryChineseWord("nbao_role_tip"), level,
                                              CustomsManager::getInstance().queryRoleName(role, 1)));
    find<ui::ImageView>("portrait")->setPicture(fmt::format("ui/hall_menu/gift_{}.png", roleOf(role).word));

    Node* panel = find("root_bg");
    // The panel settles at 0.8 of its size, not at 1; backOut carries it slightly past that before
    // it comes to rest.
    panel->setScale(0.5f);
    panel->runAction(act::scaleTo(0.4f, 0.8f).eased(ease::backOut()));
}

StoryLayer::StoryLayer() : Popup(res::layout::kStory) {}

void StoryLayer::build() {
    bindClose("close");
    addShadows(this, {"title1"});
    find("strory_root")
        ->find<ui::Text>("story")
        ->setText(GameDataManager::getInstance().getChineseWord(ChineseKey::Story));
    openAsDialog(find("bgRoot"));
}

} // namespace vork
