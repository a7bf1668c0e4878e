#pragma once

#include "board/chain/Chain.h"

namespace vork {

struct Board;

/// Ends the player's turn with this chain: clears its pieces and all that its skills have marked, damages what lies
/// beside them, spends the step and hands the coloured pieces to delivery.
void clearChain(Board& board, const Chain& chain, bool bombReached);

} // namespace vork
