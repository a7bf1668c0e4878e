/*
 * Builds the edge bars from the map, finds by position which cell edges they close, and opens
 * those edges again as bars break. `createLayer` must run before `initBoolArr`, which looks the
 * bars up in the layer. From then on `barredEdges` links bars to edges, and `closed` is the same
 * knowledge in the form that `walls` gives out.
 */
#include "board/BlockManager.h"

#include "board/BoardGrid.h"
#include "board/pieces/PieceKinds.h"
#include "engine/base/Log.h"
#include "engine/scene/TileMap.h"

#include <algorithm>

#include <fmt/core.h>

namespace vork {

Ref<Node> BlockManager::createLayer(TileMap& map) {
    clear();
    layer = make<Node>();
    for (const MapObject& object : map.objects("block")) {
        // The map counts bar types from 0, so 0 is `WoodBar`; a number past `SandBar` is logged
        // and its object skipped.
        const auto type = static_cast<SpriteType>(static_cast<int>(SpriteType::WoodBar) + object.number("type"));
        if (type < SpriteType::WoodBar || type > SpriteType::SandBar) {
            log::problem(fmt::format("The board has an edge bar of the unknown type {}", object.number("type")));
            continue;
        }
        const Ref<GBaseSprite> bar = makeBar(type, object.number("oretation") == 1);
        bar->setPosition(object.box.origin() + bar->size().center());
        layer->addChild(bar);
    }
    return layer;
}

void BlockManager::initBoolArr(const BoardGrid& grid) {
    // Looking only left and up meets each edge between two cells once. The midpoint of two centres
    // lies on their shared edge: with cells of 80 by 80, (3,2) and (2,2) have centres (280,440)
    // and (200,440), so the bar is sought at (240,440). A long bar may cover several midpoints and
    // then gets a record for each.
    for (const Cell cell : kAllCells)
        for (const Cell other : {cell.moved(-1, 0), cell.moved(0, -1)})
            if (GBaseSprite* bar = getContainSprite((grid.centreOf(cell) + grid.centreOf(other)) / 2)) {
                barredEdges.push_back({cell, other, bar});
                closed.set(cell, other, true);
            }
}

void BlockManager::clear() {
    layer = nullptr;
    barredEdges.clear();
    closed = {};
}

GBaseSprite* BlockManager::getContainSprite(Vec2 point) const {
    if (layer)
        for (Node* bar : layer->children())
            if (bar->boundingBox().contains(point))
                return static_cast<GBaseSprite*>(bar);
    return nullptr;
}

bool BlockManager::hitBar(Cell a, Cell b, bool withFullForce) {
    const auto edge = std::ranges::find_if(barredEdges, [&](const BarredEdge& candidate) {
        return (candidate.a == a && candidate.b == b) || (candidate.a == b && candidate.b == a);
    });
    if (edge == barredEdges.end())
        return false;
    // This reference keeps the bar alive while `damage` may erase the record that it came from.
    const Ref<GBaseSprite> bar = edge->bar;
    damage(*bar, withFullForce ? bar->life : 1);
    return true;
}

void BlockManager::removeAllCanGo() {
    // The loop walks a copy, because `damage` erases records from the original. A bar with several
    // records is broken at the first and ignored at the rest, as its life is then used up.
    for (const BarredEdge& edge : std::vector(barredEdges))
        damage(*edge.bar, edge.bar->life);
}

void BlockManager::damage(GBaseSprite& bar, int amount) {
    if (bar.life <= 0)
        return;
    bar.removeLife(amount);
    bar.exeAction();
    if (bar.life <= 0)
        setBoolFalseByIndex(bar);
}

void BlockManager::setBoolFalseByIndex(const GBaseSprite& bar) {
    for (const BarredEdge& edge : barredEdges)
        if (edge.bar == &bar)
            closed.set(edge.a, edge.b, false);
    // The records go last, since they alone tell which edges the bar closed.
    std::erase_if(barredEdges, [&](const BarredEdge& edge) { return edge.bar == &bar; });
}

} // namespace vork
