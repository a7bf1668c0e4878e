#include "data/GameDataManager.h"
#include "screens/common/Guide.h"
#include "screens/hall/HallRules.h"
#include "screens/hall/MapLayer.h"
#include "shell/CustomsManager.h"
#include "shell/ResourceNames.h"

namespace vork {
namespace {

constexpr int kRoleGuideShade = 110;

} // namespace

void MapLayer::showFirstEnterGuide() {
    GameDataManager& data = GameDataManager::getInstance();
    Node* button = levelButton(1);
    if (!button || data.number(UserDataKey::PassLevel) != 1 || data.number(UserDataKey::FirstLevelGuide) != 0)
        return;
    guide = Guide::FirstLevel;
    // Below and to the right of the button, so that the finger touches its rim at the near end of each bob.
    const Size side = button->size();
    button->add<GuideHand>(Vec2{1.85f * side.width, -0.65f * side.height})->bob({-40, 40});
    add<GuideDialog>(res::guide::kDialog2, Vec2{size().width / 2, size().height / 4})->say("first_enter_level_tip");
}

void MapLayer::showNewPlayerPointPage() {
    if (reachedLevel != hall::kRoleHubLevel || GameDataManager::getInstance().number(UserDataKey::UpgradeGuide) != 0)
        return;
    guide = Guide::RoleButton;
    CustomsManager::getInstance().updateTempData(TempDataType::UpgradeGuideRunning, true);

    const Vec2 target = roleButton->worldPosition();
    auto* spotlight = add<Spotlight>(kRoleGuideShade);
    // An offer that opens later must cover the guide, as it covers the button.
    spotlight->setLocalZ(0);
    spotlight->cutHole(res::guide::kRoundHole, target);
    spotlight->addRing(res::guide::kRoundRing, target);
    // Above the button and pointing down; the finger rests on the ring between bobs.
    spotlight->addHand(target + Vec2{0, 1.1f * roleButton->size().height}, -120)->bob({0, 30});
    roleSpotlight = spotlight;
    updateSkillUpgradeStatus();
}

void MapLayer::removeNewPlayerPointPage() {
    if (Node* spotlight = std::exchange(roleSpotlight, {}).get())
        spotlight->removeFromParent();
}

// The early levels follow one another without a tap, until the role hub has something to teach.
void MapLayer::openRoleSkillPage() {
    CustomsManager& session = CustomsManager::getInstance();
    if (!session.flag(TempDataType::LevelJustWon) || reachedLevel > hall::kRoleHubLevel || guide == Guide::RoleButton)
        return;
    clickLevelBtnEvent(reachedLevel);
    session.updateTempData(TempDataType::LevelJustWon, false);
}

} // namespace vork
