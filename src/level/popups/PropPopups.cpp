/*
 * The shop stores the tapped prop in `curPropType` and opens the buy popup, which reads it back to
 * choose its pictures, texts and pack. While the buy popup is up it keeps the board's tutorial
 * behind it, and leaving brings that back. The lock popup picks its prop by the current level
 * instead, and gives the gift while it is being built.
 */
#include "level/popups/PropPopups.h"

#include "board/SpriteManager.h"
#include "data/GameDataManager.h"
#include "level/props/PropManager.h"
#include "shell/CommanUtil.h"
#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"
#include "tables/DataMapConfig.h"

#include <fmt/core.h>

namespace vork {

namespace {

constexpr int kUnlockGift = 2;

std::string textFor(const std::string& key) {
    return DataMapConfig::getInstance().queryChineseWord(key);
}

} // namespace

void PropShop::build() {
    bind("close", [this] { close(); });
    for (const Prop& prop : kProps) {
        // `prop` refers into the static `kProps`, so the captured reference stays valid after the
        // loop.
        bind(fmt::format("{}_bn", prop.shopWord), [this, &prop] {
            auto& popups = LayerManager::getInstance();
            // Set before the buy popup is opened, because its `build` reads this to know what to
            // offer.
            PropManager::getInstance().curPropType = prop.type;
            popups.deleteLayerByScene(parent(), LayerType::NewAlert);
            popups.replaceLayer(parent(), LayerType::PropBuy);
            close();
        });
    }
    bounceIn(find("bg"));
}

void PropBuyLayer::build() {
    find<ui::Widget>("close")->setTouchHandler([this](ui::Widget&, ui::TouchPhase) { pressCloseCurUI(); });
    for (const char* name : {"title", "prop_intro", "prop_value"})
        CommanUtil::setTTFShade(find<ui::Text>(name));
    find<ui::Text>("prop_value")->setText(textFor("prop_value"));

    // Falls back to the refresh when no prop has been chosen since the bar was set up.
    const Prop& prop = propOf(PropManager::getInstance().curPropType.value_or(PropType::Refresh));
    find<ui::ImageView>("flag_img")->setPicture(fmt::format("flag_{}.png", prop.shopWord));
    find<ui::ImageView>("prop_flag")->setPicture(fmt::format("prop_{}.png", prop.shopWord));
    find<ui::Text>("prop_intro")->setText(GameDataManager::getInstance().getChineseWord(prop.description));
    find<ui::Text>("title")->setText(fmt::format("×{}", prop.packSize));
    bind("assure_btn", [this, &prop] { PayManager::getInstance().takeOffer(this, SourceLayer::Bag, prop.pack); });
    // What a running tip lifts out of its mask would be drawn over the popup.
    SpriteManager::getInstance().tutorialBehindPopup();
}

void PropBuyLayer::leave() {
    // The close button's handler ignores the touch phase, so one press can call this repeatedly;
    // without a parent there is nothing left to close or resume.
    if (!parent())
        return;
    close();
    SpriteManager::getInstance().tutorialAfterPopup();
}

void PropLockLayer::build() {
    bind("close", [this] { closeEvent(); });
    bounceIn(find("root_bg"));
    find<ui::Text>("tipText")->setText(textFor("prop_lock_tip"));

    // On a level that introduces nothing, such as 9, the name, description and icon stay as the
    // layout has them and no gift is given.
    const Prop* prop = propIntroducedOn(CustomsManager::getInstance().currentLevel());
    if (!prop)
        return;
    find("prop_name_bg")->find<ui::Text>("label")->setText(textFor(fmt::format("prop_{}_name", prop->textWord)));
    find("prop_desc_bg")->find<ui::Text>("label")->setText(textFor(fmt::format("prop_{}_desc", prop->textWord)));
    find<ui::ImageView>("prop_icon")->setPicture(prop->icon);
    // On level 8 this adds 2 to the remove prop's stock.
    prop->grantFree(kUnlockGift);
}

void PropLockLayer::closeEvent() {
    close();
    LayerManager::getInstance().replaceLayerByScene(LayerType::BaoXiang);
    CustomsManager::getInstance().updateTempData(TempDataType::GameWinOpen, false);
}

} // namespace vork
