#pragma once

#include "engine/base/Geometry.h"

namespace vork {

class Node;

/// The board is drawn at this scale.
inline constexpr float kBoardScale = 1.09f;

/// Where the board lies for touches.
struct BoardFrame {
    /// Where the board's origin is taken to be on the screen.
    Vec2 touchOrigin;
    /// No touch above this reaches the board.
    float touchCeiling = 0;

    /// The board point under a touch.
    Vec2 toBoard(Vec2 location) const { return {getScale_X(location.x), getScale_Y(location.y)}; }
    float getScale_X(float screenX) const;
    float getScale_Y(float screenY) const;
};

/// Replaces the board in the layout by that of the level, whose pieces start to fall. It comes after
/// `SpriteManager::reInit`.
BoardFrame buildBoard(Node& layout, int level);

} // namespace vork
