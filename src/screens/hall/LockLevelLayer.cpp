/*
 * Shows what a level gate asks for and opens the level once that is met or paid. The level number
 * comes from the session, and the gate found for it sets the ticks, the price and what the buttons
 * do. A confirmed OK blocks further input, stores the payment and the opened gate, and a second
 * later moves on to skill selection. Otherwise the player can cancel, go to the role page, or be
 * sent to the diamond sale when short of diamonds.
 */
#include "screens/hall/LockLevelLayer.h"

#include "data/FormatText.h"
#include "data/GameDataManager.h"
#include "host/ResManager.h"
#include "screens/common/Guide.h"
#include "screens/hall/MapLayer.h"
#include "shell/AcManager.h"
#include "shell/AnalyseDataManager.h"
#include "shell/AnalyticsWords.h"
#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"
#include "shell/ResourceNames.h"

namespace vork {
namespace {

constexpr char kRedirectPicture[] = "lock_redirect.png";
constexpr Color kMetColor{255, 255, 255};
constexpr Color kUnmetColor{255, 255, 0};
constexpr float kOpeningSeconds = 1;

// Null when the temp layer is not a map, so callers test the result before using it.
MapLayer* hallMap() {
    return dynamic_cast<MapLayer*>(CustomsManager::getInstance().getTempLayer());
}

} // namespace

LockLevelLayer::LockLevelLayer() : Popup(res::layout::kLockLevel) {}

void LockLevelLayer::build() {
    level = CustomsManager::getInstance().number(TempDataType::GateLevel);
    gate = hall::findGate(level);
    bind("lock_button", [this] { pressOkEvent(); });
    bind("lock_close", [this] { pressCancelEvent(); });
    addShadows(this, {"huozhe", "title", "lock_require_tip1", "lock_require_tip2", "rule_label"});
    addShadows(this, {"lock_diamond_num"}, 1);

    // Without a gate, requirementsMet stays false and price() is 0, so the popup shows 0 and the
    // balance test lets OK through.
    if (gate)
        showRequirements();
    find<ui::Text>("lock_diamond_num")->setNumber(price());
    if (requirementsMet || level == hall::kTeachingGate)
        hidePrice();
    openAsDialog(find("rootBg"));
}

void LockLevelLayer::showRequirements() {
    GameDataManager& data = GameDataManager::getInstance();
    const bool countMet = data.checkHasEnoughSkill(gate->skills);
    const bool degreeMet = data.checkHasEnoughDegreeSkill(gate->skills, gate->degree);
    requirementsMet = countMet && degreeMet;

    find<ui::Text>("lock_require_tip1")->setText(formatText(data.getChineseWord(ChineseKey::LockTip1), gate->skills));
    if (countMet)
        find<ui::ImageView>("lock_require1_stat")->setPicture(res::icon::kTick);

    auto* tip = find<ui::Text>("lock_require_tip2");
    tip->setText(formatText(data.getChineseWord(ChineseKey::LockTip2), gate->skills, gate->degree));
    tip->setTextColor(degreeMet ? kMetColor : kUnmetColor);
    auto* mark = find<ui::ImageView>("lock_require2_stat");
    mark->setPicture(degreeMet ? res::icon::kTick : kRedirectPicture);
    if (degreeMet)
        return;

    onRelease(mark, [this] { pressRedirectToRolePage(); });
    // This runs after build() has bound OK to the payment, so at level 11 with the degree unmet
    // the button leads to the role page instead.
    if (level == hall::kTeachingGate)
        bind("lock_button", [this] { pressRedirectToRolePage(); });
    AcManager::getInstance().exeScaleUpAndDown(mark, 1.2f, 0.5f);
    showGuideTip(mark);
}

void LockLevelLayer::showGuideTip(const Node* button) {
    auto* hand = add<GuideHand>(button->worldPosition() + Vec2{60, -60});
    hand->setScale(0.6f);
    hand->bob({-40, 40}, 0.8f);
}

void LockLevelLayer::hidePrice() {
    for (const char* name : {"lock_btn_bg", "lock_diamond_icon", "lock_diamond_num", "huozhe"})
        find(name)->setVisible(false);
}

void LockLevelLayer::pressOkEvent() {
    if (!okEnabled)
        return;
    AudioPlayer::getInstance().playSound(SoundType::ButtonClick);
    GameDataManager& data = GameDataManager::getInstance();
    // Met requirements skip both this test and the charge. With them unmet at level 21, 124
    // diamonds lead to the sale and 125 are enough. The sale path leaves okEnabled true, so OK can
    // be pressed again afterwards.
    if (!requirementsMet && data.number(UserDataKey::Diamond) < price()) {
        LayerManager::getInstance().replaceLayerByScene(LayerType::ChangSaleBag);
        return;
    }

    // Cleared before the charge and not set again, so a second tap during the wait cannot pay
    // twice.
    okEnabled = false;
    if (!requirementsMet)
        data.subtract(UserDataKey::Diamond, price());
    if (gate)
        data.setFlag(gate->openedKey, true);
    AnalyseDataManager::lostVirtualCoin(analytics::reason::kUnlockLevel, analytics::currency::kDiamonds, price(),
                                        data.number(UserDataKey::Diamond));
    // Written after both the charge and the gate flag have changed, and before the wait, so
    // leaving the game in that second does not separate the two.
    ResManager::getInstance().commitDataToFile(kUserDocument);
    runAfter(kOpeningSeconds, [this] { enterLevel(); });
}

void LockLevelLayer::enterLevel() {
    close();
    // The map's button is updated only if the map is still there; the level is entered either way.
    if (MapLayer* map = hallMap())
        map->openNewLevel(level);
    CustomsManager::getInstance().updateTempData(TempDataType::CurrentLevel, level);
    GameDataManager::getInstance().beginGame();
    LayerManager::getInstance().replaceLayerByScene(LayerType::SkillSelect);
}

void LockLevelLayer::pressCancelEvent() {
    if (okEnabled)
        closeWithSound();
}

void LockLevelLayer::pressRedirectToRolePage() {
    if (!okEnabled)
        return;
    close();
    CustomsManager::getInstance().updateTempData(TempDataType::GateGuide, 1);
    if (MapLayer* map = hallMap())
        map->openRolePage();
}

} // namespace vork
