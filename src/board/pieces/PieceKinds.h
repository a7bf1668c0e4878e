#pragma once

#include "board/pieces/GBaseSprite.h"

#include <string_view>

namespace vork {

/// The life of what hits never destroy.
inline constexpr int kUnbreakable = -1;

/// What becomes of a prop or an obstacle that has lost its last life.
enum class Fate {
    Leaves,
    /// Its wreck keeps the cell for good.
    Breaks,
    /// It stops acting for a turn and then recovers.
    Rests,
};

/// Everything that sets one kind of piece apart from another.
struct PieceKind {
    SpriteType type;
    PieceClass pieceClass;
    int life;
    /// At 1, 2 and 3 lives; the last one given serves any higher life. "{}" stands for the way that a bar lies.
    std::vector<std::string_view> pictures;
    std::string_view particle;
    SpriteType reward = SpriteType::None;
    int rewardAmount = 0;
    Fate fate = Fate::Leaves;
    std::string_view spentPicture;
};

/// Null for the coloured pieces, which are all alike, and for a type that is not a piece.
const PieceKind* kindOf(SpriteType type);

/// A piece of that type at full life, as the rules see it.
Piece newPiece(SpriteType type);
/// The same as a node that shows its picture, at its resting scale and z.
Ref<GBaseSprite> createSP(SpriteType type);
Ref<GBaseSprite> makeBar(SpriteType type, bool vertical);

} // namespace vork
