#pragma once

#include "board/pieces/GBaseSprite.h"

namespace vork {

/// The pieces under the player's drag, in order.
struct Chain {
    PieceList pieces;
    /// The type that the first piece had when it was touched.
    SpriteType type = SpriteType::None;

    int length() const { return static_cast<int>(pieces.size()); }
};

} // namespace vork
