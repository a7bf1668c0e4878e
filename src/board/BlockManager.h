#pragma once

#include "board/Walls.h"
#include "board/pieces/GBaseSprite.h"
#include "engine/base/Singleton.h"

namespace vork {

class BoardGrid;
class TileMap;

/// The edge bars of the board, and the edges that they close.
class BlockManager : public Singleton<BlockManager> {
public:
    /// Makes a bar of each object in the map's group "block".
    Ref<Node> createLayer(TileMap& map);
    /// Works out the edges that the bars close, once the cells have their places.
    void initBoolArr(const BoardGrid& grid);
    void clear();

    const Walls& walls() const { return closed; }
    /// The bar whose box holds the point, or null.
    GBaseSprite* getContainSprite(Vec2 point) const;
    bool contain(Vec2 point) const { return getContainSprite(point) != nullptr; }

    /// Hits the bar between two cells that share an edge. False when there is none.
    bool hitBar(Cell a, Cell b, bool withFullForce);
    /// Breaks every bar that can break.
    void removeAllCanGo();

private:
    struct BarredEdge {
        Cell a;
        Cell b;
        Ref<GBaseSprite> bar;
    };

    void damage(GBaseSprite& bar, int amount);
    /// Opens the edges that a broken bar closed.
    void setBoolFalseByIndex(const GBaseSprite& bar);

    Ref<Node> layer;
    std::vector<BarredEdge> barredEdges;
    Walls closed;
};

} // namespace vork
