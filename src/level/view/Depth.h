#pragma once

/// The drawing order on the game layer. The layout, with the board in it, lies at 0.
namespace vork::depth {

inline constexpr int kMonsterShade = 28;
inline constexpr int kMonster = 30;
inline constexpr int kHeroRing = 48;
inline constexpr int kHero = 50;
inline constexpr int kChargeRim = 50;
inline constexpr int kSkillPicture = 50;
inline constexpr int kChargeOverlay = 51;
inline constexpr int kShield = 100;
/// Over the tutorial's mask and under its overlay.
inline constexpr int kTutorialLight = 104;
inline constexpr int kStepAlert = 120;
inline constexpr int kWinBanner = 200;

} // namespace vork::depth
