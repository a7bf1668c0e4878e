#pragma once

#include "board/pieces/GBaseSprite.h"
#include "engine/base/Singleton.h"

namespace vork {

/// The slime and the hooks that lie on pieces, at most one to a cell, in a layer above them.
class CoversManager : public Singleton<CoversManager> {
public:
    Ref<Node> createLayer();
    void clear();

    void addSpriteArr(GBaseSprite& cover, Cell cell);
    GBaseSprite* getSPByIndex(Cell cell) const { return covers[cell]; }
    /// Takes life from the cell's cover, if it has one.
    void setSPByIndex(Cell cell, int damage);
    /// Destroys it.
    void removeSPByIndex(Cell cell);

private:
    Ref<Node> layer;
    CellMap<Ref<GBaseSprite>> covers;
};

} // namespace vork
