/*
 * Puts an endlessly turning mark at the position of each given piece, adding to those already
 * shown until `removeOreEffect` empties the layer.
 */
#include "board/SkillEffectManager.h"

namespace vork {

Ref<Node> SkillEffectManager::createLayer() {
    layer = make<Node>();
    return layer;
}

void SkillEffectManager::addOreEffect(const PieceList& pieces) {
    for (const GBaseSprite* piece : pieces) {
        auto* mark = layer->add<Sprite>("select_pao.png");
        mark->setPosition(piece->position());
        mark->setScale(kPieceScale);
        mark->runAction(act::forever(act::rotateBy(2, 360)));
    }
}

void SkillEffectManager::removeOreEffect() {
    // Without a layer there are no marks to remove.
    if (layer)
        layer->removeAllChildren();
}

} // namespace vork
