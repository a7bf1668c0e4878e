/*
 * Drives the screen's two offers. The gift button is refreshed every second, because its picture,
 * countdown and visibility follow the player's progress and the running sale. The lucky-role layer
 * is considered once, a second after the screen opens.
 */
#include "data/GameDataManager.h"
#include "screens/common/Countdown.h"
#include "screens/skills/RoleSkillSelectedLayer.h"
#include "screens/skills/SkillRules.h"
#include "shell/AcManager.h"
#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"
#include "shell/ResourceNames.h"
#include "shell/ThreadUtil.h"

namespace vork {
namespace {

constexpr float kButtonScale = 0.4f;
constexpr float kRefreshSeconds = 1;
constexpr float kLuckyRoleDelay = 1;

bool hasPurchased() {
    return GameDataManager::getInstance().number(UserDataKey::FirstCharge) != 0;
}

} // namespace

void RoleSkillSelectedLayer::startOffers() {
    ui::Widget* button = bind("luck_gift", [this] { limitButtonEvent(); });
    // The pulse multiplies the current scale, so this must be set first: the button then swings
    // between 0.4 and 0.44, with 0.6 seconds each way.
    button->setScale(kButtonScale);
    AcManager::getInstance().exeScaleUpAndDown(button, 1.1f, 0.6f);

    const Callback updateTime = [this] { showLimitView(); };
    // Sets the button up at once, so that it does not wait for the first tick.
    updateTime();
    schedule("updateTime", kRefreshSeconds, updateTime, kRefreshSeconds);
    // The screen may be gone when the delay ends, so the callback holds it weakly and calls a
    // static method.
    ThreadUtil::getInstance().execDelayMethod(kLuckyRoleDelay,
                                              [screen = Weak<Node>(this)] { showLuckChongPage(screen.get()); });
}

void RoleSkillSelectedLayer::showLimitView() {
    const skills::Offer offer =
        skills::buttonOffer(GameDataManager::getInstance().number(UserDataKey::PassLevel), hasPurchased(),
                            CustomsManager::getInstance().flag(TempDataType::SaleRunning));
    const bool onSale = offer == skills::Offer::LimitedSale;
    auto* button = find<ui::ImageView>("luck_gift");
    button->setVisible(offer != skills::Offer::None);
    button->setPicture(onSale ? res::icon::kLimitSale : res::icon::kFirstPurchase);
    auto* countdown = button->find<ui::Text>("sale_time");
    countdown->setVisible(onSale);
    if (onSale)
        countdown->setText(saleCountdownText());
}

// Tests the same purchase value as `showLimitView`, so the layer that opens fits the picture on
// the button.
void RoleSkillSelectedLayer::limitButtonEvent() {
    if (!isGuiding())
        LayerManager::getInstance().replaceLayerByScene(hasPurchased() ? LayerType::LimitSaleBag
                                                                       : LayerType::NewPlayerBag);
}

void RoleSkillSelectedLayer::showLuckChongPage(Node* screen) {
    GameDataManager& data = GameDataManager::getInstance();
    const std::vector<RoleColorType> missing = data.queryRoleUnAchieveByLevel(SkillNo::One);
    if (!skills::isLuckyRoleDue(data.number(UserDataKey::PassLevel), data.number(UserDataKey::ShowRoleBag) != 0,
                                static_cast<int>(missing.size())))
        return;
    // An offer is due only when exactly one role is missing, so `front` has an element. Setting
    // the flag keeps the offer from coming a second time.
    handOverSkill(missing.front(), SkillNo::One, RoleUpOpener::SkillSelect, screen);
    data.setFlag(UserDataKey::ShowRoleBag, true);
    LayerManager::getInstance().replaceLayerByScene(LayerType::LuckRoleBag);
}

} // namespace vork
