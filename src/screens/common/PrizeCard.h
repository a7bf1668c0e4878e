#pragma once

#include "engine/scene/Node.h"
#include "lottery/LotteryAward.h"

namespace vork {

/// Dresses a card that has an "item_icon", an "item_num" and the surprise mark "flag". A skill shows its hero and no
/// amount.
void showPrizeOnCard(Node& card, const LotteryAward& award);

/// How far from the icon's usual place the prize's picture stands, in the card's units. Only heroes move.
Vec2 prizeOffset(const LotteryAward& award);

} // namespace vork
