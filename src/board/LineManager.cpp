/*
 * Draws each link as an animated sprite halfway between two points and finds it again by its tag,
 * so a step of the chain can be undone by number alone. `createLayer` has to run before `addLine`
 * and `removeLine`, which work on its layer.
 */
#include "board/LineManager.h"

#include "board/Stage.h"
#include "board/pieces/GBaseSprite.h"
#include "engine/anim/Animation.h"
#include "host/ResManager.h"
#include "shell/CommanUtil.h"

namespace vork {
namespace {

/// The picture is a horizontal link.
float angleOf(Vec2 from, Vec2 to) {
    if (CommanUtil::isEqual(from.x, to.x))
        return 90;
    if (CommanUtil::isEqual(from.y, to.y))
        return 0;
    // Swapping the ends gives the same angle: (0, 0) to (10, -10) and back both yield 45, while
    // (0, 0) to (10, 10) yields 135.
    return (to.x > from.x) == (to.y < from.y) ? 45 : 135;
}

} // namespace

Ref<Node> LineManager::createLayer() {
    layer = make<Node>();
    return layer;
}

void LineManager::addLine(Vec2 from, Vec2 to, int tag, bool overTipMask) {
    auto* link = layer->add<Sprite>("1.png");
    link->setTag(tag);
    link->setScale(kPieceScale);
    link->setPosition((from + to) / 2);
    link->setRotation(angleOf(from, to));
    link->runAction(act::animate(animations::get(kLinkAnimation)));
    if (overTipMask)
        link->setGlobalZ(kOverTipMask);
}

void LineManager::removeLine(int tag) {
    if (Node* link = layer->childByTag(tag))
        link->removeFromParent();
}

void LineManager::clearLine() {
    if (layer)
        layer->removeAllChildren();
}

} // namespace vork
