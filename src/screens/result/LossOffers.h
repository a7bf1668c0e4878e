#pragma once

/// When a loss earns the player the offer of a bag. Each loss is counted as the lost screen opens; a moment later the
/// screen asks which bags are due, and a bag that is due starts its count again.
namespace vork::loss_offers {

/// Counts a loss of the session's current level, for the session's reason, towards all three bags.
void countLoss();

/// For a player who has not yet made a first purchase, up to level 23.
bool takeNewPlayerBag();
/// After losses on four changing levels, while a chosen skill has room to grow. Never beside the new-player bag.
bool takePinUpBag();
/// After refusing to go on three times on one level.
bool takeHitLevelBag();

} // namespace vork::loss_offers
