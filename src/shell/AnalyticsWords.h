/*
 * Fixed texts for the analytics reports, grouped so that one constant name can exist in more than
 * one group. The text itself is what gets sent, so a changed spelling or letter case reaches the
 * service as a different word. Being inline, each constant is one object shared by all the sources
 * that include it.
 */
#pragma once

/// The words of the analytics reports.
namespace vork::analytics {

namespace event {
inline constexpr char kStartGame[] = "start_game";
inline constexpr char kRoleUpgrade[] = "ROLE_UP_GRADE";
inline constexpr char kPassLevelCount[] = "Pass_Level_Count";
inline constexpr char kFailLevelCount[] = "Fail_Level_Count";
inline constexpr char kLottery[] = "Chou_Jiang";
inline constexpr char kRoleActivated[] = "Role_Jihuo";
inline constexpr char kPurchase[] = "Chong_Zhi";
inline constexpr char kAddStep[] = "Add_Step";
// Sent by `AnalyseDataManager::reportPowerDialogEvent` together with the player's id, an operation
// and a result.
inline constexpr char kPowerDialog[] = "Power_Dialog";
inline constexpr char kFirstLoad[] = "First_Load";
inline constexpr char kFirstMap[] = "First_Map";
inline constexpr char kFirstLoginAward[] = "First_Login_Award";
inline constexpr char kFirstCharge[] = "First_Charge";
inline constexpr char kFirstLevel1[] = "First_Level_1";
inline constexpr char kFirstLevel7[] = "First_Level_7";
inline constexpr char kFirstGuide[] = "First_Guide";
} // namespace event

/// What the player did in the energy dialog.
namespace operation {
inline constexpr char kPowerFill[] = "Power_Fufill";
inline constexpr char kPowerCancel[] = "Power_Cancel";
} // namespace operation

namespace result {
inline constexpr char kSuccess[] = "SUCCESS";
inline constexpr char kFail[] = "FAIL";
inline constexpr char kCancel[] = "CANCEL";
} // namespace result

namespace currency {
inline constexpr char kDiamonds[] = "ZuanShi";
inline constexpr char kPower[] = "FenZi_Power";
inline constexpr char kMaxPower[] = "FenMu_Power";
inline constexpr char kXiancao[] = "XianCao";
inline constexpr char kXianguo[] = "XianGuo";
} // namespace currency

/// Why a currency was gained or spent.
namespace reason {
// Differs from `event::kLottery` by the underscore, "ChouJiang" against "Chou_Jiang", so the two
// are not interchangeable.
inline constexpr char kLottery[] = "ChouJiang";
inline constexpr char kUnlockLevel[] = "UnLockLevel";
inline constexpr char kGame[] = "Game";
inline constexpr char kUpgrade[] = "ShengJi";
inline constexpr char kShop[] = "Shop";
inline constexpr char kRegained[] = "ZiRan";
} // namespace reason

} // namespace vork::analytics
