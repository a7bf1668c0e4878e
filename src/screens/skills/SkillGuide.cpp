/*
 * Shows the first-time guide in two steps. The first step blocks the start button and shows a
 * swiping hand beside a column; a page swipe calls the second, which waits for a tap anywhere and
 * then removes the guide. `guide.spotlight` is non-null for just that time, and through
 * `isGuiding` it holds back closing, starting and the offer button.
 */
#include "data/GameDataManager.h"
#include "screens/skills/RoleSkillSelectedLayer.h"
#include "shell/ResourceNames.h"

namespace vork {
namespace {

constexpr float kRevealDelay = 1.5f;
constexpr float kSwipeLength = 100;
constexpr float kSwipeSeconds = 1.5f;

/// The first role that has skills to choose from, or null.
const Role* roleToTeach() {
    for (const Role& role : kRoles)
        if (GameDataManager::getInstance().queryTheRoleSkillNum(role.color) >= 2)
            return &role;
    return nullptr;
}

/// A hand that swipes upwards beside the target, over and over. Yellow is at the right edge, so its hand comes from
/// the left.
GuideHand* addSwipingHand(Spotlight& spotlight, Vec2 target, RoleColorType color) {
    const bool fromLeft = color == RoleColorType::Yellow;
    // The swipe begins 100 below the target and ends level with it. For a red target at (300, 500)
    // or any other but yellow, it runs from (440, 400) to (440, 500).
    const Vec2 start = target + Vec2{fromLeft ? -120.f : 140.f, -kSwipeLength};
    GuideHand* hand = spotlight.addHand(start, fromLeft ? 150 : 0);
    // Without the jump back to `start`, every round would climb another 100.
    hand->runAction(act::forever(act::sequence({act::moveBy(kSwipeSeconds, {0, kSwipeLength}), act::place(start)})));
    return hand;
}

} // namespace

void RoleSkillSelectedLayer::showNewPlayerGuideView() {
    const Role* role = roleToTeach();
    if (!role || GameDataManager::getInstance().number(UserDataKey::GuideRoleSkill) != 0)
        return;
    // Only `removeNewPlayerGuideView` enables the button again, so the guide has to end there.
    find<ui::Widget>("begin")->setTouchEnabled(false);

    const Vec2 target = find(std::string(role->word) + "_lock")->worldPosition();
    guide.spotlight = add<Spotlight>();
    guide.spotlight->cutHole(res::guide::kRectangle, target)->setScale(0.5f, 0.7f);
    guide.hand = addSwipingHand(*guide.spotlight, target, role->color);
    guide.dialog = guide.spotlight->addDialog(res::guide::kDialog1, {});
    guide.dialog->setPosition(size().width / 2, guide.dialog->size().height);
    guide.dialog->say("guide_skill_tap");
    guide.spotlight->revealAfter(kRevealDelay);
}

void RoleSkillSelectedLayer::showGuideViewTwoStep() {
    guide.spotlight->closeHole();
    guide.dialog->setPicture(res::guide::kDialog2);
    guide.dialog->say("guide_skill_close");

    auto* sign = guide.spotlight->add<ui::ImageView>(res::guide::kGoOn);
    sign->setName("guide_continue");
    sign->setPosition(size().center());
    sign->setVisible(false);

    GuideHand* hand = guide.hand;
    hand->setVisible(false);
    // Undoes the tilt of 150 that a hand from the left was given.
    hand->setRotation(0);
    hand->setScale(0.5f);
    hand->setPosition(sign->position() + Vec2{sign->size().width / 2, -sign->size().height});
    hand->bob({-20, 30});

    // Both go with the spotlight, so a guide that is tapped away early leaves nothing behind.
    guide.spotlight->runAfter(kRevealDelay, [sign, hand] {
        sign->setVisible(true);
        hand->setVisible(true);
    });
    // This panel has the size of the whole screen, so a tap anywhere ends the guide.
    auto* catcher = guide.spotlight->add<ui::Panel>(size());
    catcher->setTouchEnabled(true);
    onRelease(catcher, [this] { removeNewPlayerGuideView(); });
}

void RoleSkillSelectedLayer::removeNewPlayerGuideView() {
    // `guide` is emptied before the spotlight goes, so `isGuiding` is already false and no pointer
    // to its parts remains.
    std::exchange(guide, {}).spotlight->removeFromParent();
    find<ui::Widget>("begin")->setTouchEnabled(true);
    GameDataManager::getInstance().setFlag(UserDataKey::GuideRoleSkill, true);
}

} // namespace vork
