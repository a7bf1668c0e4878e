/*
 * Decides which offers, gifts and guides meet the player when the hall is built, and keeps the
 * sale icon in step with the sale and purchase state. greetPlayer() runs once from init() and
 * tries each in a fixed order, since later steps look at what earlier ones opened. The rules
 * themselves are in vork::hall; the methods here feed them stored values and open the layers. The
 * daily popup and the icon are also revisited by the map's timers.
 */
#include "engine/scene/Sprite.h"
#include "screens/common/Countdown.h"
#include "screens/common/Widgets.h"
#include "screens/hall/GiftPage.h"
#include "screens/hall/HallRules.h"
#include "screens/hall/MapLayer.h"
#include "shell/AnalyseDataManager.h"
#include "shell/AnalyticsWords.h"
#include "shell/CustomsManager.h"
#include "shell/ResourceNames.h"

namespace vork {
namespace {

// The stored level as it is, not limited to the map's last button as reachedLevel is.
int passLevel() {
    return GameDataManager::getInstance().number(UserDataKey::PassLevel);
}

void reportFirstVisit(GameDataManager& data) {
    if (data.number(UserDataKey::FirstMap) != 0)
        return;
    AnalyseDataManager::reportCustomEvent(analytics::event::kFirstMap);
    data.setFlag(UserDataKey::FirstMap, true);
}

} // namespace

// The hall's scene is not the current one yet, so whatever opens here must open on the map itself.
void MapLayer::greetPlayer() {
    GameDataManager& data = GameDataManager::getInstance();
    // The sale state is brought up to date first, because showLimitView() and the icon both read
    // it.
    data.dealLimitSale();
    CustomsManager::getInstance().initLimitShop();
    showLimitView();
    showNewPlayerPointPage();
    showFirstEnterGuide();
    showDayLogin();
    // Needs the guides to have been tried already: it does not enter a level while the role-button
    // guide is up.
    openRoleSkillPage();
    showFirstChargeView();
    // Follows the popups above, because the gift holds back while the login award or the
    // first-purchase offer is open.
    showZengRoleLogic();
    reportFirstVisit(data);
    reLayoutSaleIcon();
}

void MapLayer::showLimitView() {
    GameDataManager& data = GameDataManager::getInstance();
    const CustomsManager& session = CustomsManager::getInstance();
    // LimitShown is true while the sale has still to be shown. It is cleared below, so the same
    // sale does not count as new again.
    const bool newSale = session.flag(TempDataType::SaleOfferPending) && data.flag(UserDataKey::LimitShown);
    if (!session.flag(TempDataType::SaleRunning) ||
        !hall::isSaleOfferDue(passLevel(), newSale, data.number(UserDataKey::LimitCountLevel)))
        return;
    LayerManager::getInstance().replaceLayer(this, LayerType::LimitSaleBag);
    data.setFlag(UserDataKey::LimitShown, false);
    // Restarting at 1 leaves five more counts until the threshold of 6.
    data.setNumber(UserDataKey::LimitCountLevel, 1);
}

void MapLayer::showDayLogin() {
    // The five-second timer calls this too, so a day that changes while the map is open can still
    // bring up its popup.
    if (!CustomsManager::getInstance().flag(TempDataType::DailyPopupsPending))
        return;
    const bool awardWaiting = GameDataManager::getInstance().flag(UserDataKey::LoginAwardFlag);
    LayerManager& layers = LayerManager::getInstance();
    switch (hall::dailyPopup(passLevel(), awardWaiting, hasPurchased())) {
    case hall::DailyPopup::LoginAward: layers.replaceLayer(this, LayerType::DayLogin); break;
    case hall::DailyPopup::FirstPurchase: layers.replaceLayer(this, LayerType::NewPlayerBag); break;
    case hall::DailyPopup::None: break;
    }
}

void MapLayer::showFirstChargeView() {
    CustomsManager& session = CustomsManager::getInstance();
    const hall::OfferStreak streak = hall::firstPurchaseStreak(passLevel());
    // At level 23 four wins are needed, at level 24 three losses. Only the counter chosen here is
    // compared and reset; the other keeps its value.
    const TempDataType counter = streak.ofLosses ? TempDataType::GiftLossCount : TempDataType::GiftWinCount;
    if (hasPurchased() || session.number(counter) < streak.length)
        return;
    LayerManager::getInstance().replaceLayer(this, LayerType::NewPlayerBag);
    session.updateTempData(counter, 0);
}

void MapLayer::showZengRoleLogic() {
    const CustomsManager& session = CustomsManager::getInstance();
    // Nothing is unlocked on this path, so the gift is tried again the next time the hall is
    // built, provided the level is still between 12 and 19.
    if (session.flag(TempDataType::NewPlayerBagOpen) || session.flag(TempDataType::DayLoginOpen))
        return;
    GameDataManager& data = GameDataManager::getInstance();
    const std::optional<RoleColorType> gift = hall::giftRole(passLevel());
    if (!gift || data.haveTheRoleSkillActive(*gift, SkillNo::One))
        return;
    // Unlocked before the animation starts, so the player keeps the role even if the flight is cut
    // short. The ownership test above then prevents a second gift.
    data.unLockRoleSkill(*gift, SkillNo::One);
    flyInGift(GameDataManager::getRoleIconImg(*gift, SkillNo::One, 1));
}

void MapLayer::flyInGift(const std::string& picture) {
    auto* role = add<Sprite>(picture);
    role->setName("gift_role");
    role->setPosition(size().center());
    role->setScale(0);
    // Without a light behind it the small figure is lost among those painted on the map.
    auto* rays = role->add<Sprite>("ui/kit/rays.png");
    rays->setPosition(role->size().center());
    rays->setLocalZ(-1);
    // Runs only once the flight has ended, so the popup opens on the current scene instead of on
    // the map, unlike those opened during the greeting.
    const Action announce = act::call([] { LayerManager::getInstance().replaceLayerByScene(LayerType::GetRole); });
    role->runAction(act::sequence(
        {act::scaleTo(1, 0.8f), act::moveTo(1.2f, roleButton->worldPosition()), announce, act::removeSelf()}));
}

// The first-purchase offer takes the sale's place while none runs, and stands beside it while one does.
void MapLayer::reLayoutSaleIcon() {
    const bool started = passLevel() >= 1;
    const bool sale = started && CustomsManager::getInstance().flag(TempDataType::SaleRunning);
    const bool firstPurchase = started && !hasPurchased();
    // A player who has purchased sees the icon only during a sale, and at level 0 everything here
    // is hidden.
    saleIcon->setVisible(sale || firstPurchase);
    saleTime->setVisible(sale);
    firstBag->setVisible(sale && firstPurchase);
    if (sale) {
        saleIcon->setPicture(res::icon::kLimitSale);
        saleTime->setText(saleCountdownText());
        // Bound again on each call, and updateTime() calls this every second, so the tap changes
        // together with the picture when a sale starts or ends.
        onRelease(saleIcon, [this] { limitButtonEvent(); });
    } else {
        saleIcon->setPicture(res::icon::kFirstPurchase);
        onRelease(saleIcon, [this] { firstBagEvent(); });
    }
}

} // namespace vork
