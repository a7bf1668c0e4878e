/*
 * Builds the skill dialog and carries its result back to the screen that opened it. build() takes
 * the colour, the skill number and the opener from the session, so these must be set beforehand;
 * it then fills the pages and chooses between the full upgrade form and the story alone. On
 * closing, the opener's type and the session's opener code together choose the refresh it gets.
 */
#include "screens/roles/RoleUpLayer.h"

#include "screens/common/SkillDialog.h"
#include "screens/roles/RoleUpGradeLayer.h"
#include "shell/CustomsManager.h"
#include "shell/ResourceNames.h"

namespace vork {
namespace {

constexpr int kInfoPage = 1;

RoleUpOpener openerCode() {
    return CustomsManager::getInstance().choice<RoleUpOpener>(TempDataType::RoleUpOpener);
}

} // namespace

RoleUpLayer::RoleUpLayer() : Popup(res::layout::kRoleUp) {}

void RoleUpLayer::build() {
    CustomsManager& session = CustomsManager::getInstance();
    colorType = session.getTempRoleColorType();
    skillNum = SkillNo{session.getTempRoleSkillNum()};
    skill = findSkill(colorType, skillNum);
    openerLayer = session.getTempLayer();

    initContentView();
    showColors();
    updateFooterViewData(0);
    // Without a skill, degree() would follow a null pointer, so these two fills are skipped and
    // the plaques they would fill are hidden.
    if (skill) {
        initHeaderViewData();
        initContentViewData();
    } else {
        for (const char* name : {"degree_bg", "attack_item_bg", "specia_item_bg"})
            find(name)->setVisible(false);
    }

    const bool upgradable = skill && openerCode() == RoleUpOpener::RoleHub;
    find("assure_btn")->setVisible(!upgradable);
    if (!upgradable)
        presentOnly();
    // The guide points at the upgrade button, which is hidden at the last degree, so a finished
    // skill opens with the plain bounce. Here skill is known to be set, because upgradable
    // includes that test.
    if (upgradable && session.flag(TempDataType::UpgradeGuideRunning) && degree() < kMaxDegree)
        showGuideGradePage();
    else
        bounceIn(find("bgRoot"));
    AudioPlayer::getInstance().playSound(SoundType::RolePageOpen);
}

void RoleUpLayer::initContentView() {
    upPage = find("upPage");
    infoPage = find("infoPage");
    closeButton = bind("close", [this] { closeEvent(); });
    bind("assure_btn", [this] { closeEvent(); });
    upgradeButton = bind("upgrade", [this] { upgradeEvent(); });
    find<ui::PageView>("page")->setEventHandler([this](ui::PageView& pages, ui::PageEvent event) {
        if (event == ui::PageEvent::Swiped)
            updateFooterViewData(pages.currentIndex());
    });
    addShadows(this,
               {"role_name", "skill_desc", "skill_label", "role_desc", "max_tip", "attack_label", "special_label"});
}

void RoleUpLayer::presentOnly() {
    auto* pages = find<ui::PageView>("page");
    pages->setTouchEnabled(false);
    // The dots and the close button go too, since there is no paging left; assure_btn, which
    // build() shows in this case, closes the dialog instead.
    pages->showPage(kInfoPage);
    pages->setEnabled(false);
    for (const char* name : {"close", "page_dot1", "page_dot2"})
        find(name)->setVisible(false);
}

void RoleUpLayer::closeEvent() {
    refreshOpener();
    closeWithSound(SoundType::RolePageClose);
}

// An offer opens this dialog after a delay, so the opener may have closed, or be another screen than the code says.
void RoleUpLayer::refreshOpener() {
    if (!openerLayer || !openerLayer->isRunning())
        return;
    const RoleUpOpener code = openerCode();
    if (auto* hub = dynamic_cast<RoleUpGradeLayer*>(openerLayer.get())) {
        // After a win the hub has a slot to show as unlocked. After an ordinary upgrade visit only
        // the guide's last step may be due, as updateRoleView() has already recounted the badges.
        if (code == RoleUpOpener::RoleBag || code == RoleUpOpener::RoleHubUnlock)
            hub->refreshLockView(colorType, skillNum);
        else if (code == RoleUpOpener::RoleHub)
            hub->showHomeGuidePage();
    } else if (auto* pages = dynamic_cast<SkillPages*>(openerLayer.get()); pages && code == RoleUpOpener::SkillSelect) {
        pages->initPageRoleImg(colorType);
        pages->initNewPageView(colorType);
    }
}

} // namespace vork
