/*
 * Handles taps on the hall's header and footer buttons and the back key. Taps open shops and
 * popups, and a running guide decides which of them respond, while the role button ends the guide
 * instead. The ways to the role hub and the lottery also close open shops and leave the map as the
 * session's temp layer, so that later screens can reach it.
 */
#include "host/JniDataManager.h"
#include "screens/hall/GiftPage.h"
#include "screens/hall/MapLayer.h"
#include "shell/AudioPlayer.h"
#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"
#include "shell/TimeAway.h"

#include <algorithm>

namespace vork {
namespace {

/// While one of these popups is open, the back key does not leave the game.
constexpr TempDataType kBackKeyGuards[] = {TempDataType::BaoXiangOpen, TempDataType::DiamondShopOpen,
                                           TempDataType::SettingsOpen, TempDataType::RoleHubOpen,
                                           TempDataType::PowerShopOpen};

void openOnScene(LayerType popup) {
    LayerManager::getInstance().replaceLayerByScene(popup);
}

} // namespace

void MapLayer::addPowerEvent() {
    if (guide == Guide::None)
        openShop(LayerType::PowerShop);
}

void MapLayer::addDiamondEvent() {
    if (guide == Guide::None)
        openShop(LayerType::DiamondShop);
}

void MapLayer::limitButtonEvent() {
    if (buttonsActive())
        openOnScene(LayerType::LimitSaleBag);
}

void MapLayer::firstBagEvent() {
    openOnScene(LayerType::NewPlayerBag);
}

void MapLayer::settingButtonEvent() {
    if (guide == Guide::None)
        openOnScene(LayerType::Settings);
}

void MapLayer::shareButtonEvent() {
    if (buttonsActive())
        openGiftPage();
}

void MapLayer::roleButtonEvent() {
    // Ends whichever guide is running, so the other buttons respond again. The list becomes
    // touchable at once, even if its opening delay has not run out.
    if (std::exchange(guide, Guide::None) != Guide::None)
        levelList->setTouchEnabled(true);
    removeNewPlayerPointPage();
    closeAllDialog(DialogType::BeforeRoleHub);
    // Stored before the hub opens, so that the map can already be found while the hub is being
    // built.
    CustomsManager::getInstance().setTempLayer(this);
    openOnScene(LayerType::RoleHub);
}

void MapLayer::openRolePage() {
    // The gate popup calls this through the temp layer. Unlike a tap on the role button, it leaves
    // the guide state alone and opens the hub on the map itself.
    closeAllDialog(DialogType::BeforeRoleHub);
    CustomsManager::getInstance().setTempLayer(this);
    LayerManager::getInstance().replaceLayer(this, LayerType::RoleHub);
}

void MapLayer::lotteryButtonEvent() {
    CustomsManager& session = CustomsManager::getInstance();
    closeAllDialog(DialogType::BeforeLevel);
    session.setTempIntValue(1);
    openOnScene(LayerType::BaoXiang);
    session.setTempLayer(this);
}

void MapLayer::onKeyReleased(KeyCode key) {
    AudioPlayer::getInstance().playSound(SoundType::ButtonClick);
    if (key != KeyCode::Back && key != KeyCode::Backspace)
        return;
    if (std::ranges::any_of(kBackKeyGuards, [](TempDataType open) { return CustomsManager::getInstance().flag(open); }))
        return;
    // Saving comes before the logout, so it does not depend on what still runs afterwards.
    saveOnLeaving();
    JniDataManager::getInstance().logout();
}

} // namespace vork
