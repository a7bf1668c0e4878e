/*
 * Leads a new player through the first upgrade with two spotlights, one on the first green skill
 * and one on the back button. Both depend on the session's guide flag, which the second one
 * clears. The input state ties them to the rest of the screen: it closes the hub while a spotlight
 * opens and then lets through just the awaited tap.
 */
#include "screens/roles/RoleUpGradeLayer.h"

#include "data/GameDataManager.h"
#include "screens/common/Guide.h"
#include "shell/AnalyseDataManager.h"
#include "shell/CustomsManager.h"
#include "shell/ResourceNames.h"

namespace vork {
namespace {

/// The back button sits in the corner, so the hand comes down from the upper right, where the screen has room for it,
/// and its finger rests on the button's upper right.
constexpr float kBackHandRotation = -90;
constexpr Vec2 kBackFingerRest{0.3f, 0.3f};

bool isGuideRunning() {
    return CustomsManager::getInstance().flag(TempDataType::UpgradeGuideRunning);
}

Spotlight* spotlightOn(Node& screen, Vec2 target, float holeScale) {
    auto* guide = screen.add<Spotlight>();
    guide->cutHole(res::guide::kRoundHole, target, holeScale);
    guide->addRing(res::guide::kRoundRing, target);
    return guide;
}

} // namespace

void RoleUpGradeLayer::showGuideUpgradePage() {
    if (!isGuideRunning())
        return;
    // Removing from the back keeps the indices still to be visited valid, and the green page's
    // index is compared before anything in front of it has gone.
    for (int index = rolePageView->pageCount() - 1; index >= 0; --index)
        if (index != pageIndexOf(RoleColorType::Green))
            rolePageView->removePage(index);
    // Taps on slots, tabs and arrows are ignored until the spotlight is revealed.
    input = Input::None;

    const Node* button = findSlot(RoleColorType::Green, SkillNo::One)->button();
    const Vec2 target = button->worldPosition();
    Spotlight* guide = spotlightOn(*this, target, Spotlight::kUsualScale);
    guide->addHand(target + Vec2{button->size().width, -button->size().height})->bob({-20, 30});
    GuideDialog* dialog = guide->addDialog(res::guide::kDialog2, size().center());
    dialog->setY(dialog->size().height);
    dialog->say("guide_upgarde");
    // From here showRoleUpGradeEvent accepts the first green slot and nothing else; that tap gives
    // the input back and removes the guide.
    guide->revealAfter(2.5f, [this] { input = Input::GuidedSlot; });
    upgradeGuide = guide;
}

void RoleUpGradeLayer::showHomeGuidePage() {
    if (!isGuideRunning())
        return;
    // Swiping is switched off separately, since the page view moves by itself without asking the
    // input state.
    rolePageView->setEnabled(false);
    input = Input::Leaving;

    const Node* back = find("back");
    const Vec2 target = back->worldPosition();
    Spotlight* guide = spotlightOn(*this, target, 0.6f);
    // For a button 100 wide and 80 high, the finger rests 30 to the right of its position and 24
    // above it.
    const Vec2 rest = target + Vec2{kBackFingerRest.x * back->size().width, kBackFingerRest.y * back->size().height};
    guide->addHand(target, kBackHandRotation)->pointAt(rest)->bob({0, 30});
    guide->addDialog(res::guide::kDialog1, size().center())->say("guide_upgrade_tip2");
    guide->revealAfter(1.5f);

    // The session flag stops both guides from opening again, and the player's flag records that
    // the guide was shown.
    CustomsManager::getInstance().updateTempData(TempDataType::UpgradeGuideRunning, false);
    GameDataManager::getInstance().setFlag(UserDataKey::UpgradeGuide, true);
    AnalyseDataManager::reportCustomEvent(analytics::event::kFirstGuide);
}

void RoleUpGradeLayer::showButtonGuide(const Node* button) {
    auto* hand = add<GuideHand>(button->worldPosition() + Vec2{60, -60});
    hand->setScale(0.6f);
    hand->bob({-40, 40}, 0.8f);
    slotGuideHand = hand;
}

void RoleUpGradeLayer::removeGuideUpGradePage() {
    // Either guide may be null, as they open under different conditions and may never have been
    // shown.
    for (Node* guide : {upgradeGuide.get(), slotGuideHand.get()})
        if (guide)
            guide->removeFromParent();
}

} // namespace vork
