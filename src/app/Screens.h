#pragma once

/// Tells the routers which class stands behind each scene and popup, one family of screens to a file.
namespace vork {

void registerHallScreens();
void registerSkillScreens();
void registerLevelScreens();
void registerResultScreens();
void registerRoleScreens();
void registerLotteryScreens();
void registerShopScreens();

} // namespace vork
