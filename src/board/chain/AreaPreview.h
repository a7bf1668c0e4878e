#pragma once

#include "board/chain/Chain.h"

namespace vork {

struct Board;

/// An area piece that joins a chain turns the plain pieces around it into the chain's type, so that the drag can go on
/// through them. They change back unless the chain is cleared.
class AreaPreview {
public:
    AreaPreview(Board& board, const Chain& chain) : board(board), chain(chain) {}

    /// The piece has just joined the chain, or left it. Both tell whether it was an area piece.
    bool dealBSpriteAround(GBaseSprite& piece);
    bool reBackBSpriteAround(const GBaseSprite& piece);
    /// Makes every conversion final.
    void clearAllAround();

private:
    struct Conversion {
        Ref<GBaseSprite> piece;
        SpriteType was;
    };
    struct Area {
        Ref<GBaseSprite> source;
        std::vector<Conversion> conversions;
    };

    int radiusFor(SpriteType type) const;

    Board& board;
    const Chain& chain;
    std::vector<Area> areas;
};

} // namespace vork
