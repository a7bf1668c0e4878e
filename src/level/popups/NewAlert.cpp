/*
 * Shows one step of the tutorial, chosen by the guide's step and state. `build` places the text
 * box, lights up what the step is about and, if the step has a hint, brings in the tapping hand
 * after a wait. Some lit things belong to the game scene and are raised above the mask by their
 * global Z; `lifted` remembers them so that `onCleanup` can lower them again.
 */
#include "level/popups/NewAlert.h"

#include "board/SpriteManager.h"
#include "level/PassManager.h"
#include "level/props/PropManager.h"
#include "level/view/Depth.h"
#include "shell/AcManager.h"
#include "shell/GameConfig.h"
#include "tables/DataMapConfig.h"

namespace vork {

namespace {

constexpr float kHintDelay = 1.6f;
constexpr float kFirstLetterDelay = 0.25f;
constexpr float kLetterDelay = 0.023f;
constexpr float kOverMaskGlobalZ = 100;
constexpr float kHandGlobalZ = kOverMaskGlobalZ + 1;
/// A lit prop's count, over the copy of its icon and under the hand.
constexpr float kPropCountGlobalZ = kOverMaskGlobalZ + 0.5f;
/// The board removes the game layer's child of this tag when its tutorial ends.
constexpr int kLightTag = 679;
constexpr Vec2 kHandTap{-15, 20};

// Reaches all descendants but not the node itself, so a caller that wants it raised does that
// separately.
void setGlobalZBelow(Node& node, float z) {
    for (const Ref<Node>& child : node.children()) {
        child->setGlobalZ(z);
        setGlobalZBelow(*child, z);
    }
}

/// A hand taps: half a second there and half a second back.
void setNodeAnim(Node* hand, Vec2 way = kHandTap) {
    AcManager::getInstance().exeMoveUpAndDown(hand, 1, way);
}

void setTextAnim(ui::Text* text, const std::string& message) {
    AcManager::getInstance().exeTextAnim(text, kFirstLetterDelay + kLetterDelay, kLetterDelay, message);
}

/// A patch of light.
Sprite* addSpHand(Node& parent, Vec2 point) {
    auto* light = parent.add<Sprite>("ui/new_help/image/new_help_mask.png");
    light->setBlend(Blend::Additive);
    light->setPosition(point);
    return light;
}

/// This one light stays through the next step, so it goes on the game layer.
void lightMonster() {
    Node* monster = PassManager::getInstance().monsterFigure();
    // With no monster on show there is nothing to light.
    if (!monster)
        return;
    // The bounding box is in the coordinates of the monster's parent, so the light is added there
    // and not to this popup.
    Sprite* light = addSpHand(*monster->parent(), monster->boundingBox().center());
    light->setScale(2.5f);
    light->setTag(kLightTag);
    light->setLocalZ(depth::kTutorialLight);
}

} // namespace

void NewAlert::build() {
    setKeyboardEnabled(false);
    const auto& config = GameConfig::getInstance();
    const TutorialStep* step = findTutorialStep(config.guideStep, config.guideState);
    if (!step)
        return;
    setAlertNodeAnim(*step);
    addMaskSprite(*step);
    // The delayed call keeps the pointer, so the step has to outlive the wait of 1.6 seconds.
    if (step->hintY)
        runAfter(kHintDelay, [this, step] { setHandAnim(*step->hintY); });
}

void NewAlert::setAlertNodeAnim(const TutorialStep& step) {
    // Explaining steps have a box of their own, which fades in; the other box appears at once.
    Node* box = find(step.box == TutorialStep::kExplains ? "new_alert" : "new_alert_1");
    box->setVisible(true);
    box->setY(step.boxY);
    if (step.box == TutorialStep::kExplains) {
        box->setOpacity(0);
        box->runAction(act::fadeIn(0.2f));
    }
    setTextAnim(box->find<ui::Text>("alert_text"), DataMapConfig::getInstance().queryChineseWord(step.textKey));
}

void NewAlert::setHandAnim(float hintY) {
    Node* hint = find("click_goon");
    hint->setVisible(true);
    // Zero or less leaves the hint where the layout has it.
    if (hintY > 0)
        hint->setY(hintY);
    setNodeAnim(hint->find("hand"));
    // Set along with the hint and not before, so the flag stays as it was during the wait.
    SpriteManager::getInstance().flags.touchThrough = true;
}

void NewAlert::addMaskSprite(const TutorialStep& step) {
    switch (step.light) {
    case TutorialStep::kNothing: break;
    case TutorialStep::kCell: return lightCell(step.cell, false);
    case TutorialStep::kCellToTap: return lightCell(step.cell, true);
    // The lookup is used untested, so a step with this light needs a level that introduces a prop.
    case TutorialStep::kNewProp: return lightProp(*propIntroducedOn(step.level));
    case TutorialStep::kGoals: return lightGoals();
    case TutorialStep::kMonster: return lightMonster();
    }
}

void NewAlert::lightGoals() {
    add<Sprite>("ui/new_help/image/pass_one_3.png")->setPosition(63, 798);
    if (Node* gameLayer = PassManager::getInstance().gameLayer()) {
        lifted = gameLayer->find("goals_and_steps");
        // The children are raised while the group's own global Z stays as it is.
        setGlobalZBelow(*lifted.get(), kOverMaskGlobalZ);
    }
}

void NewAlert::onCleanup() {
    Popup::onCleanup();
    // These nodes outlive the popup and would stay drawn above the scene if they were not put
    // back.
    if (lifted) {
        lifted->setGlobalZ(0);
        setGlobalZBelow(*lifted.get(), 0);
    }
}

void NewAlert::lightCell(Cell cell, bool withHand) {
    const auto& board = SpriteManager::getInstance();
    // The board's own coordinates are turned into those of the game layer before the light is
    // placed.
    const Vec2 point = board.toGameLayer(board.getPointByIndex(cell));
    addSpHand(*this, point);
    if (withHand)
        setNodeAnim(addHand(point + Vec2{30, -42}));
}

void NewAlert::lightProp(const Prop& prop) {
    const Node* button = PropManager::getInstance().button(prop.type);
    // A prop without a button gets neither light nor hand.
    if (!button)
        return;
    const Vec2 point = button->worldPosition();
    addSpHand(*this, point);
    // The button itself lies under the mask.
    auto* icon = add<Sprite>(prop.icon);
    icon->setPosition(point);
    // The copy takes the button's scale so that it matches the button it stands over.
    icon->setScale(button->scaleX());
    // So is its count, which the copy would cover.
    if (ui::Text* count = PropManager::getInstance().countText(prop.type)) {
        lifted = count;
        // Text and children get the same height, as the helper leaves out the node it is given.
        count->setGlobalZ(kPropCountGlobalZ);
        setGlobalZBelow(*count, kPropCountGlobalZ);
    }
    Sprite* hand = addHand(point + Vec2{-3, 52});
    hand->setRotation(240);
    // The hand is turned here, so it taps straight up by 20 instead of along the slanted default.
    setNodeAnim(hand, {0, 20});
}

Sprite* NewAlert::addHand(Vec2 point) {
    auto* hand = add<Sprite>(res::guide::kHand);
    hand->setPosition(point);
    hand->setScale(0.4f);
    // One above the lit things, so the hand is drawn over the icon and its count.
    hand->setGlobalZ(kHandGlobalZ);
    return hand;
}

} // namespace vork
