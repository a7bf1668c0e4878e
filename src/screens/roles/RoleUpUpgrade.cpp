#include "screens/roles/RoleUpLayer.h"

#include "data/FormatText.h"
#include "data/GameDataManager.h"
#include "host/ResManager.h"
#include "screens/common/Guide.h"
#include "screens/common/RisingText.h"
#include "screens/roles/RoleUpGradeLayer.h"
#include "shell/AcManager.h"
#include "shell/AnalyseDataManager.h"
#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"
#include "shell/ResourceNames.h"
#include "shell/ThreadUtil.h"

#include <fmt/core.h>

namespace vork {
namespace {

using enum UserDataKey;

/// How far in from the upgrade button's right end the guide's finger rests.
constexpr float kFingerFromEnd = 18;
/// The guide's dialog stands this far above the power plaque, over the stage.
constexpr float kDialogOverPlaque = 4;

GameDataManager& data() {
    return GameDataManager::getInstance();
}

void reportPayment(const UpgradeNeed& paid, bool withDiamonds) {
    const auto report = [](const char* currency, int amount, UserDataKey balance) {
        AnalyseDataManager::lostVirtualCoin(analytics::reason::kUpgrade, currency, amount, data().number(balance));
    };
    if (withDiamonds)
        report(analytics::currency::kDiamonds, paid.zuan, Diamond);
    report(analytics::currency::kXiancao, paid.xiancao, Xiancao);
    report(analytics::currency::kXianguo, paid.xianguo, Xianguo);
}

void reportUpgrade(const Skill& skill) {
    const std::string label = "Role_" + skill.reportName();
    const std::string degree = data().getUserData(skill.degreeKey());
    const std::string level = data().getUserData(PassLevel);
    AnalyseDataManager::reportCustomEvent(analytics::event::kRoleUpgrade,
                                          {{"uid", data().getUserData(Id)},
                                           {"role_type", label},
                                           {"role_level", level},
                                           {"role_degree", degree},
                                           {"role_degree_level", fmt::format("{}_{}_{}", label, degree, level)}});
}

/// For the three plaques that rest at half size.
void throb(Node* plaque) {
    AcManager::getInstance().exeScaleUpAndDownOnce(plaque, 0.6f, 0.5f, 0.3f);
}

} // namespace

bool RoleUpLayer::needDiamond() const {
    const UpgradePrice price = data().queryUpGradeCondition(skillNum, degree());
    return data().number(Xiancao) < price.xiancao || data().number(Xianguo) < price.xianguo;
}

void RoleUpLayer::upgradeEvent() {
    if (guide) {
        guide->removeFromParent();
        find<ui::Widget>("page")->setTouchEnabled(true);
    }
    const bool paidInRoses = !needDiamond();
    if (!upgradeSkill()) {
        offerDiamonds();
    } else if (paidInRoses && skillNum != SkillNo::One) {
        // Whoever has come as far as a second skill needs no guide.
        CustomsManager::getInstance().updateTempData(TempDataType::UpgradeGuideRunning, false);
        data().setFlag(UpgradeGuide, true);
    }
}

bool RoleUpLayer::upgradeSkill() {
    const bool withDiamonds = needDiamond();
    const std::optional<SkillUpgrade> upgrade = buyNextDegree(*skill);
    if (!upgrade)
        return false;
    ThreadUtil::getInstance().execDelayMethod(0.5f, [] { AudioPlayer::getInstance().playSound(SoundType::RoleUp); });
    reportPayment(upgrade->paid, withDiamonds);
    upgradeEffect(upgrade->powerGain);
    updateRoleView();
    reportUpgrade(*skill);
    return true;
}

void RoleUpLayer::offerDiamonds() {
    // The guide must not trap a player who cannot pay.
    closeButton->setTouchEnabled(true);
    LayerManager::getInstance().replaceLayerByScene(skillNum == SkillNo::One ? LayerType::ChangSaleBag
                                                                             : LayerType::DiamondShop);
    CustomsManager::getInstance().updatePaySource(PaySourceType::RoleUpgrade);
}

void RoleUpLayer::upgradeEffect(int powerGain) {
    upgradeButton->setTouchEnabled(false);
    const auto showPower = [this] {
        throb(find("attack_item_bg"));
        if (gradeOfDegree(degree()) != gradeOfDegree(degree() - 1))
            runAfter(0.5f, [this] { throb(find("specia_item_bg")); });
    };
    Node* stage = add<Node>();
    showRisingTexts(stage, find("pet_di")->worldPosition() + Vec2{0, 10},
                    {{data().getChineseWord(ChineseKey::UpDegreeSuccess)},
                     {data().getChineseWord(ChineseKey::UpDegreeAddLabel), 0.6f, [this] { throb(find("degree_bg")); }},
                     {formatText(data().getChineseWord(ChineseKey::UpPowerAddLabel), powerGain), 1.4f, showPower}},
                    [this, stage] {
                        stage->removeFromParent();
                        upgradeButton->setTouchEnabled(true);
                        closeButton->setTouchEnabled(true);
                    });
}

void RoleUpLayer::updateRoleView() {
    initContentViewData();
    if (auto* hub = dynamic_cast<RoleUpGradeLayer*>(openerLayer.get()))
        hub->updateUpGradeNumTip();
    ResManager::getInstance().commitDataToFile(kUserDocument);
}

void RoleUpLayer::showGuideGradePage() {
    closeButton->setTouchEnabled(false);
    upgradeButton->setTouchEnabled(false);
    // A swipe would carry the only live button away from under the spotlight.
    find<ui::Widget>("page")->setTouchEnabled(false);

    const Vec2 target = upgradeButton->worldPosition();
    const Size button = upgradeButton->size();
    auto* spotlight = add<Spotlight>();
    spotlight->cutHole(res::guide::kOvalHole, target);
    spotlight->addRing(res::guide::kOvalRing, target);
    // The finger rests near the button's right end and bobs away from the caption and back, so the caption stays
    // readable under the glove.
    const Vec2 rightEnd = target + Vec2{button.width / 2 - kFingerFromEnd, 0};
    spotlight->addHand(target)->pointAt(spotlight->localToWorld(rightEnd))->bob({8, -10});
    // The owl speaks of roses and power: it stands over the stage, with the power below it and the rose cost in view.
    GuideDialog* dialog = spotlight->addDialog(res::guide::kDialog2, {});
    const float plaqueTop = find("attack_item_bg")->worldBox().top();
    dialog->setPosition(
        spotlight->worldToLocal({size().width / 2, plaqueTop + kDialogOverPlaque + dialog->size().height / 2}));
    dialog->say("guide_upgrade_tip");
    spotlight->revealAfter(2.5f, [this] { upgradeButton->setTouchEnabled(true); });
    guide = spotlight;
}

} // namespace vork
