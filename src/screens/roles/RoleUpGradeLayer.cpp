/*
 * Sets up the role hub and handles its header, its lucky bag and the way back. build() binds the
 * controls before it fills in badges and balances, because the refreshes work on what the binding
 * found. The input state decides whether a guarded control answers a tap. Session flags say
 * whether the hub came from a level, and leaving then either replaces the scene or closes the
 * popup.
 */
#include "screens/roles/RoleUpGradeLayer.h"

#include "data/GameDataManager.h"
#include "host/ResManager.h"
#include "screens/common/HallView.h"
#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"
#include "shell/ResourceNames.h"

namespace vork {
namespace {

constexpr int kFirstLuckBagLevel = 8;

void lowerHubFlags() {
    CustomsManager::getInstance().updateTempData(TempDataType::RoleHubOpen, false);
    CustomsManager::getInstance().updateTempData(TempDataType::RoleHubFromLevel, false);
}

} // namespace

RoleUpGradeLayer::RoleUpGradeLayer() : Popup(res::layout::kRoleHub) {}

void RoleUpGradeLayer::build() {
    initAllView();
    updateUpGradeNumTip();
    updatePersonThing();
    // Balances and skills can change while the hub is open, so the header and the lucky bag are
    // read again on a timer.
    schedule("updatePersonThing", 1, [this] { updatePersonThing(); });
    showGuideUpgradePage();
    AudioPlayer::getInstance().playSound(SoundType::PageOpen);
}

// Over the lost screen any key takes the whole scene away, and the hub with it.
void RoleUpGradeLayer::onCleanup() {
    Popup::onCleanup();
    lowerHubFlags();
}

void RoleUpGradeLayer::initAllView() {
    find("color_bg")->setVisible(false);
    initHeaderView();
    initFooterView();
    initPaging();
    initContentView();
}

void RoleUpGradeLayer::initHeaderView() {
    header = CurrencyHeader::under(find("header_root"));
    bindOutsideGuide("power_item_bg", [] { openEnergyShop(PaySourceType::RoleUpgrade); });
    bindOutsideGuide("diamond_item_bg", [] { openDiamondShop(PaySourceType::RoleUpgrade); });
    find<ui::Text>("tipText")->setOutline(kBlack, 1);
}

void RoleUpGradeLayer::bindOutsideGuide(std::string_view name, Callback action) {
    bind(name, [this, action = std::move(action)] {
        // The state is read at the tap and not at binding, so one binding serves before, during
        // and after the guide.
        if (input == Input::All || input == Input::Leaving)
            action();
    });
}

void RoleUpGradeLayer::updatePersonThing() {
    header.refresh();
    showLuckChongView();
}

void RoleUpGradeLayer::showLuckChongView() {
    GameDataManager& data = GameDataManager::getInstance();
    // The bag shows from passed level 8 on, and only while some skill is still to be won.
    find("luck_bag")
        ->setVisible(data.number(UserDataKey::PassLevel) >= kFirstLuckBagLevel &&
                     data.queryTheNumOfSkills() < std::ssize(allSkills()));
}

void RoleUpGradeLayer::luckChongEvent() {
    CustomsManager& session = CustomsManager::getInstance();
    // The upgrade dialog takes its opener and the opener code from the session, so both are stored
    // before the scene changes.
    session.setTempLayer(this);
    session.updateTempData(TempDataType::RoleUpOpener, RoleUpOpener::RoleHub);
    LayerManager::getInstance().replaceLayerByScene(LayerType::LuckRoleBag);
}

void RoleUpGradeLayer::backTohallEvent() {
    AudioPlayer::getInstance().playSound(SoundType::PageClose);
    ResManager::getInstance().commitDataToFile(kUserDocument);
    // The flag has to be read before lowerHubFlags() clears it. On this path the whole scene is
    // replaced, so neither the hall's refresh nor close() is reached.
    if (CustomsManager::getInstance().flag(TempDataType::RoleHubFromLevel)) {
        SceneManager::getInstance().replaceScene(SceneType::Hall);
        lowerHubFlags();
        return;
    }
    if (HallView* hall = HallView::current())
        hall->updateSkillUpgradeStatus();
    close();
}

} // namespace vork
