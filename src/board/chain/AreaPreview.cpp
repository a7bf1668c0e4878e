/*
 * Shows what an area piece would convert by giving those pieces the chain's type, and remembers
 * their old types. The areas form a stack: `reBackBSpriteAround` undoes only the newest, while
 * `clearAllAround` forgets them all and leaves the new types in place.
 */
#include "board/chain/AreaPreview.h"

#include "board/Board.h"
#include "board/rules/Sweeps.h"

namespace vork {

int AreaPreview::radiusFor(SpriteType type) const {
    constexpr int kTeachingLevel = 6;
    constexpr int kLastSmallDegree = 4;
    const bool small = board.level == kTeachingLevel || board.run.getAttackLevel(type) <= kLastSmallDegree;
    return small ? 1 : radiusOf(board.run.getAttackDistance(type));
}

bool AreaPreview::dealBSpriteAround(GBaseSprite& piece) {
    if (!isAround(piece.type))
        return false;
    Area& area = areas.emplace_back(Area{&piece});
    for (const Cell cell : shapeAround(piece.cell, radiusFor(piece.type))) {
        GBaseSprite* other = board.grid.at(cell);
        // The `converted` test leaves a piece that two areas share to the first of them, so
        // undoing the second does not change it.
        if (!other || !other->isFreeBullet() || !isPlain(other->type) || other->type == chain.type || other->converted)
            continue;
        // The old type is saved before `setType` replaces it.
        area.conversions.push_back({other, other->type});
        other->converted = true;
        other->setType(chain.type);
    }
    return true;
}

bool AreaPreview::reBackBSpriteAround(const GBaseSprite& piece) {
    if (areas.empty() || areas.back().source != &piece)
        return false;
    for (const auto& [other, was] : areas.back().conversions) {
        other->setGlobalZ(0);
        other->converted = false;
        other->setType(was);
    }
    areas.pop_back();
    return true;
}

void AreaPreview::clearAllAround() {
    for (const Area& area : areas)
        for (const Conversion& conversion : area.conversions)
            conversion.piece->converted = false;
    areas.clear();
}

} // namespace vork
