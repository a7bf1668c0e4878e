/*
 * Provides the pieces of a first-time guide as scene nodes. The spotlight holds them: holes go
 * into the stencil of its clipping node, while rings, hands and dialogs are its own children,
 * ordered by z. Holes, rings and hands are also listed in `pointers`, which a delayed reveal hides
 * and shows again, so they have to be added before it is asked for. Hands and dialogs are returned
 * to the caller, who starts their motion or words.
 */
#include "screens/common/Guide.h"

#include "engine/scene/ClippingNode.h"
#include "shell/AcManager.h"
#include "shell/ResourceNames.h"
#include "tables/DataMapConfig.h"

namespace vork {
namespace {

// This one ranks the spotlight among the screen's children. The other three rank the pieces inside
// it: the hand lies over the dialog and the ring over the hand.
constexpr int kSpotlightZ = 10;
constexpr int kDialogZ = 11;
constexpr int kHandZ = 20;
constexpr int kRingZ = 22;

/// The tip of the forefinger in the hand's picture, as shares of its width and height from the lower left.
constexpr Vec2 kFingertip{0.085f, 0.81f};

constexpr float kWordsFontSize = 18;
/// The words' place in a dialog's picture, whose left third belongs to the speaker.
constexpr Rect kWordsBox{146, 20, 270, 84};
constexpr float kTypingStart = 0.5f;
constexpr float kTypingStep = 0.02f;

} // namespace

GuideHand::GuideHand(Vec2 position, float rotation) : Sprite(res::guide::kHand) {
    setName("guide_hand");
    setPosition(position);
    setRotation(rotation);
}

void GuideHand::bob(Vec2 offset, float seconds) {
    // An earlier motion would otherwise go on shifting the hand together with the new one.
    stopAllActions();
    AcManager::getInstance().exeMoveUpAndDown(this, 2 * seconds, offset);
}

Vec2 GuideHand::fingertip() const {
    // For a picture of 100 by 200 the local point is (8.5, 162). The conversion then brings in the
    // hand's place and rotation.
    return localToWorld({kFingertip.x * size().width, kFingertip.y * size().height});
}

GuideHand* GuideHand::pointAt(Vec2 world) {
    const Node* holder = parent();
    // Positions count in the parent's space, so both points are converted before they are
    // subtracted. A tip at (30, 40) and a target at (50, 90) there move the hand by (20, 50).
    // Turning the hand afterwards takes the tip off the target again.
    const Vec2 shift = holder ? holder->worldToLocal(world) - holder->worldToLocal(fingertip()) : world - fingertip();
    setPosition(position() + shift);
    return this;
}

GuideDialog::GuideDialog(const std::string& picture, Vec2 position)
    : ImageView(picture), words(add<ui::Text>("", res::font::kText, kWordsFontSize)) {
    setName("guide_dialog");
    setPosition(position);
    words->setName("guide_text");
    words->setTextColor(kBlack);
    words->setAnchor({0, 1});
    words->setArea({kWordsBox.width, 0});
    words->setAlignment(HAlign::Left, VAlign::Top);
}

void GuideDialog::say(const std::string& textKey) {
    const std::string content = DataMapConfig::getInstance().queryChineseWord(textKey);
    // Centred by the finished text, so that the lines stay put while they are typed.
    words->setText(content);
    // The anchor is the top left corner, so y is the upper edge. The box's centre is at 20 + 84 /
    // 2 = 62; words 40 high start at 82 and end at 42.
    words->setPosition(kWordsBox.x, kWordsBox.center().y + words->size().height / 2);
    // Stops typing that is still under way, which would write the earlier words into the same
    // text.
    words->stopAllActions();
    AcManager::getInstance().exeTextAnim(words, kTypingStart, kTypingStep, content);
    setOpacity(0);
    runAction(act::fadeIn(0.5f));
}

Spotlight::Spotlight(int shadeOpacity) {
    setName("spotlight");
    setLocalZ(kSpotlightZ);
    auto* shade = add<ClippingNode>(make<Node>());
    // Inverted, the node draws the black layer wherever the stencil is not, so an empty stencil
    // leaves the whole screen shaded.
    shade->setInverted(true);
    shade->setAlphaThreshold(0.99f);
    shade->add<ColorLayer>(kBlack)->setOpacity(shadeOpacity);
    stencil = shade->stencil();
}

Sprite* Spotlight::cutHole(const std::string& picture, Vec2 position, float scale) {
    auto* hole = stencil->add<Sprite>(picture);
    // The position is used as it comes, so it matches a world point only while the spotlight and
    // its parents are neither moved nor scaled.
    hole->setPosition(position);
    hole->setScale(scale);
    pointers.emplace_back(hole);
    return hole;
}

Sprite* Spotlight::addRing(const std::string& picture, Vec2 position) {
    auto* ring = add<Sprite>(picture);
    ring->setLocalZ(kRingZ);
    ring->setPosition(position);
    ring->setScale(kUsualScale);
    pointers.emplace_back(ring);
    return ring;
}

GuideHand* Spotlight::addHand(Vec2 position, float rotation) {
    auto* hand = add<GuideHand>(position, rotation);
    hand->setLocalZ(kHandZ);
    pointers.emplace_back(hand);
    return hand;
}

GuideDialog* Spotlight::addDialog(const std::string& picture, Vec2 position) {
    auto* dialog = add<GuideDialog>(picture, position);
    // A dialog is not added to `pointers`, so it is visible at once even when the rest waits for a
    // reveal.
    dialog->setLocalZ(kDialogZ);
    return dialog;
}

void Spotlight::revealAfter(float delay, Callback revealed) {
    for (Node* pointer : pointers)
        pointer->setVisible(false);
    // The list is copied here, so pieces added later are not part of this reveal, and its
    // references keep the nodes alive until it runs. A hole shown again stays closed if
    // `closeHole` has hidden the stencil above it.
    runAfter(delay, [hidden = pointers, revealed = std::move(revealed)] {
        for (Node* pointer : hidden)
            pointer->setVisible(true);
        if (revealed)
            revealed();
    });
}

} // namespace vork
