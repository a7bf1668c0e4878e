/*
 * Plays short-lived effects on the game layer and keeps the board's timers there. Board points
 * reach the layer by way of world coordinates, so the map need not share its origin. Banners,
 * rewards and blasts remove themselves when their actions end. The timers are actions of a
 * separate node, `clock`, so they can be stopped together without touching the effects.
 */
#include "board/Stage.h"

#include "board/pieces/PieceKinds.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"
#include "host/ResManager.h"
#include "shell/AcManager.h"
#include "shell/ParticleManager.h"
#include "shell/ResourceNames.h"

namespace vork {
namespace {

// Orders the blast among the children of the piece layer; the other two values order children of
// the game layer.
constexpr int kBlastZ = 50;
constexpr int kBannerZ = 60;
constexpr int kRewardZ = 100;

// The path starts from where the node stands now, so its position must be set first. The callback
// holds a plain reference and relies on the parent to keep the node alive until then.
void floatUp(Node& node, Vec2 by, float scale) {
    AcManager::getInstance().exeDiamondFloatUp(&node, node.position() + by, scale, 1,
                                               [&node] { node.removeFromParent(); });
}

} // namespace

// Until `setMap` is called the game layer serves as the map, and board points equal game layer
// points.
Stage::Stage(Node& gameLayer) : layer(&gameLayer), map(&gameLayer), clock(gameLayer.add<Node>()) {}

void Stage::after(float seconds, Callback callback, int tag) {
    clock->runAction(act::sequence({act::delay(seconds), act::call(std::move(callback))}), tag);
}

void Stage::playParticle(std::string_view path, Vec2 boardPoint) {
    // The helper shifts its bursts by this much, and these are to sit on their cells.
    constexpr Vec2 kHelperShift{-35, 15};
    // For a target at (100, 100) the helper is given (135, 85), and its shift of (-35, 15) brings
    // the burst back to (100, 100).
    ParticleManager::getInstance().exeCustomParticleV2(layer, std::string(path),
                                                       toGameLayer(boardPoint) - kHelperShift);
}

void Stage::moveSpAction(const std::string& picture) {
    const Director& director = Director::instance();
    const Vec2 start = director.visibleOrigin() + director.visibleSize().center() - Vec2{0, 10};
    const Vec2 end = director.visibleOrigin() + director.visibleSize().at({0.5f, 7.0f / 8});

    const Ref<Sprite> banner = make<Sprite>(picture);
    banner->setAnchor(kAnchorCenter);
    banner->setPosition(start);
    banner->setScale(0.7f);
    banner->setOpacity(0);
    layer->addChild(banner, kBannerZ);
    // The first second covers half the way and the next 0.8 the rest, while the scale goes from
    // 0.7 to 1.1 and back.
    banner->runAction(act::sequence({
        act::spawn({act::fadeIn(1), act::scaleTo(1, 1.1f), act::moveTo(1, (start + end) / 2)}),
        act::spawn({act::moveTo(0.8f, end), act::scaleTo(0.8f, 0.7f)}),
        act::removeSelf(),
    }));
}

void Stage::floatReward(SpriteType type, int amount, Vec2 boardPoint, bool overTipMask) {
    const Ref<GBaseSprite> icon = createSP(type);
    // On its own cell, with the amount close at its right: when a whole row pays at once, each amount still reads as
    // its own picture's and not as the next one's.
    icon->setPosition(toGameLayer(boardPoint) - Vec2{10, 0});
    const Ref<ui::Text> number = make<ui::Text>(std::to_string(amount), res::font::kNumber, 28.0f);
    number->setAnchor({0, 0.5f});
    // With a drawn width of 80, the number's left edge lies 36 to the right of the icon's centre.
    number->setPosition(icon->position() + Vec2{icon->size().width * kPieceScale / 2 - 4, 0});

    layer->addChild(icon, kRewardZ);
    layer->addChild(number, kRewardZ + 1);
    if (overTipMask) {
        icon->setGlobalZ(kOverTipMask);
        number->setGlobalZ(kOverTipMask);
    }
    floatUp(*icon, {-5, 50}, 0.6f);
    floatUp(*number, {0, 50}, 1.5f);
}

void playBombAnim(Node& pieceLayer, Vec2 point) {
    const Ref<Sprite> blast = make<Sprite>("b_1.png");
    blast->setPosition(point);
    pieceLayer.addChild(blast, kBlastZ);
    blast->runAction(act::sequence({act::animate(animations::get(kBombAnimation)), act::removeSelf()}));
}

} // namespace vork
