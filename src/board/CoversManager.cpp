#include "board/CoversManager.h"

namespace vork {

Ref<Node> CoversManager::createLayer() {
    clear();
    layer = make<Node>();
    return layer;
}

void CoversManager::clear() {
    // Slime may still be in flight, and must not land on the next board.
    if (layer)
        layer->removeAllChildren();
    layer = nullptr;
    covers = {};
}

void CoversManager::addSpriteArr(GBaseSprite& cover, Cell cell) {
    covers[cell] = &cover;
    layer->addChild(&cover);
}

void CoversManager::setSPByIndex(Cell cell, int damage) {
    const Ref<GBaseSprite> cover = covers[cell];
    if (!cover)
        return;
    cover->removeLife(damage);
    cover->exeAction();
    if (cover->life < 1)
        covers[cell] = nullptr;
}

void CoversManager::removeSPByIndex(Cell cell) {
    if (covers[cell])
        setSPByIndex(cell, covers[cell]->life);
}

} // namespace vork
