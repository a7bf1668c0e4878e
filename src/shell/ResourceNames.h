/*
 * Keeps file paths and sprite frame names as compile-time constants, grouped by kind into nested
 * namespaces. Nothing here loads or checks a file, so a misspelt string still compiles and shows
 * up only when the name is used. Because the arrays are `inline constexpr`, all sources that
 * include the header share one object for each name. Keep the group in front when using a name:
 * `kTip` exists in both `layout` and `loading` with different files.
 */
#pragma once

/// The names of the files that the game asks for. A bare picture name is a sprite frame. Pictures that belong to one
/// screen or one table are named there, and the documents and text tables in host/ResManager.h.
namespace vork::res {

/// The version of the player's document.
inline constexpr char kConfigVersion[] = "9";

namespace font {
inline constexpr char kText[] = "fonts/chinese.ttf";
inline constexpr char kNumber[] = "fonts/number.ttf";
} // namespace font

namespace layout {
// The layouts are JSON documents under `ui/`. Endings such as `_v2` or `_1` belong to the file
// name and are left out of the constant, so moving to another revision changes the string and none
// of its users.
inline constexpr char kHall[] = "ui/hall_menu/hall_menu_v2.json";
inline constexpr char kDayLogin[] = "ui/shop_menu/day_login_layer_v2.json";
inline constexpr char kSettings[] = "ui/setting_layer/setting_layer_v2.json";
inline constexpr char kStory[] = "ui/setting_layer/story_layer.json";
inline constexpr char kNotice[] = "ui/assure_layer/assure_layer_v2.json";
inline constexpr char kLockLevel[] = "ui/lock_layer/lock_layer_v2.json";
inline constexpr char kGetRole[] = "ui/new_bag_layer/get_role_layer.json";
// Shares its folder with `kNotice`, so the folder alone does not tell which screen a layout
// belongs to.
inline constexpr char kChargeLevel[] = "ui/assure_layer/change_data_layer.json";
inline constexpr char kGame[] = "ui/game/game_1.json";
inline constexpr char kNewHelp[] = "ui/new_help/new_help_1.json";
inline constexpr char kPropShop[] = "ui/prop_shop/prop_shop_1.json";
// The capitals are part of the name. File names in an Android package are case-sensitive, so the
// spelling has to match exactly.
inline constexpr char kPropBuy[] = "ui/prop_buy/PropBuyAlert_1.json";
inline constexpr char kGoalAlert[] = "ui/goal_alert/goal_alert.json";
inline constexpr char kPropLock[] = "ui/prop_lock_layer/prop_lock_layer.json";
inline constexpr char kPause[] = "ui/pause_menu/pause_layer_v2.json";
inline constexpr char kGameWin[] = "ui/game_result/game_win_layer_v3_1.json";
inline constexpr char kGameFail[] = "ui/game_result/game_fail_layer_v3_1.json";
// Easily confused with `kFailStep` below: this is the v2 layout, the other the v3 layout, and each
// has its own folder.
inline constexpr char kGameFailStep[] = "ui/fail_step_layer/fail_step_layer_v2.json";
inline constexpr char kFailStep[] = "ui/fail_step_layer_v3/fail_step_layer_v3.json";
inline constexpr char kTip[] = "ui/tip_layer/tip_layer_v2.json";
inline constexpr char kSkillSelect[] = "ui/skill_combine_layer/skill_combine_layer_v3.json";
inline constexpr char kRoleHub[] = "ui/role_total_layer/role_total_layer_v2.json";
inline constexpr char kRoleUp[] = "ui/role_up_layer/role_up_layer_v2.json";
inline constexpr char kRoleList[] = "ui/shop_menu/role_list_layer.json";
// Not the layout of `kAwardChest`, whose file name also contains `baoxiang` but lies in
// `ui/new_bag_layer`.
inline constexpr char kBaoXiang[] = "ui/baoxiang_layer/baoxiang_layer_v2.json";
inline constexpr char kLotterySurprise[] = "ui/lottery_surprise_layer/lottery_surprise_layer_v2.json";
// The folder says v2 and the file v3. The two numbers are independent, so do not align one with
// the other.
inline constexpr char kPowerShop[] = "ui/power_shop_v2/power_shop_v3.json";
inline constexpr char kDiamondShop[] = "ui/shop_layer_v2_1/shop_layer_v2_1.json";
// The one bag layout in `ui/bag_layer`; the bags that follow are in `ui/new_bag_layer`.
inline constexpr char kGiftBag[] = "ui/bag_layer/bag_layer.json";
inline constexpr char kLuckRoleBag[] = "ui/new_bag_layer/luck_role_bag_layer.json";
inline constexpr char kRoleUnlockBag[] = "ui/new_bag_layer/role_unlock_layer.json";
inline constexpr char kNewPlayerBag[] = "ui/new_bag_layer/new_player_layer.json";
inline constexpr char kAwardChest[] = "ui/new_bag_layer/new_baoxiang_layer.json";
inline constexpr char kPinUpBag[] = "ui/new_bag_layer/role_ping_degree_layer.json";
inline constexpr char kGoonBag[] = "ui/new_bag_layer/goon_bag_layer.json";
inline constexpr char kHitLevelBag[] = "ui/new_bag_layer/hit_level_bag_layer.json";
inline constexpr char kLimitSaleBag[] = "ui/new_bag_layer/limit_sale_bag_layer.json";
inline constexpr char kChangSaleBag[] = "ui/new_bag_layer/chang_bag_layer.json";
} // namespace layout

namespace particle {
// Property lists that describe particle effects, the kind of path that the methods of
// `ParticleManager` take. A digit at the end, as in `paopao1`, is part of the file name.
inline constexpr char kBubbles[] = "image/particle/paopao1.plist";
inline constexpr char kTwigs[] = "image/particle/shuzhi1.plist";
inline constexpr char kSnowBar[] = "image/particle/xuetiao.plist";
inline constexpr char kStake[] = "image/particle/mu_zhuang.plist";
inline constexpr char kSnowPile[] = "image/particle/xuedui.plist";
inline constexpr char kCactus[] = "image/particle/xianrenqi.plist";
inline constexpr char kSlime[] = "image/particle/koushui.plist";
inline constexpr char kPropUse[] = "image/particle/prop_use.plist";
inline constexpr char kClaw[] = "image/particle/zhuazi.plist";
inline constexpr char kAttackSmoke[] = "image/particle/attack_smog2.plist";
inline constexpr char kAttackStars[] = "image/particle/xingxing2.plist";
inline constexpr char kSurpriseStars[] = "image/particle/surprise_star.plist";
inline constexpr char kAwardStars[] = "image/particle/award_star.plist";
inline constexpr char kBoxStars[] = "image/particle/bx_normal_star.plist";
} // namespace particle

namespace icon {
// The whole group consists of bare names. A folder put in front would turn a sprite frame name
// into a file path.
inline constexpr char kDiamond[] = "prop_zuanshi.png";
inline constexpr char kXiancao[] = "prop_xiancao.png";
inline constexpr char kXianguo[] = "prop_xianguo.png";
inline constexpr char kKey[] = "prop_key.png";
inline constexpr char kPower[] = "power_icon.png";
inline constexpr char kTick[] = "gou.png";
inline constexpr char kLimitSale[] = "limit_icon.png";
inline constexpr char kFirstPurchase[] = "first_icon.png";
} // namespace icon

namespace guide {
// The only bare name in this group, and so a sprite frame, while its neighbours are picture files
// with a path.
inline constexpr char kHand[] = "new_help.png";
inline constexpr char kDialog1[] = "image/guide/new_help_dialog_1.png";
inline constexpr char kDialog2[] = "image/guide/new_help_dialog_2.png";
// Holes and rings come in pairs: the ring has the name of its hole plus `_bg`. Change both
// together, or the shapes may no longer fit each other.
inline constexpr char kRoundHole[] = "image/guide/guide_zcircle.png";
inline constexpr char kRoundRing[] = "image/guide/guide_zcircle_bg.png";
inline constexpr char kOvalHole[] = "image/guide/guide_tcircle.png";
inline constexpr char kOvalRing[] = "image/guide/guide_tcircle_bg.png";
inline constexpr char kCircle[] = "image/guide/guide_circle.png";
// Lies directly in `image/`, not in `image/guide/` like the other paths of the group.
inline constexpr char kRectangle[] = "image/guide_rect.png";
inline constexpr char kGoOn[] = "image/guide/new_help_goon.png";
inline constexpr char kSkillTip[] = "image/guide/role_skill_tip2.png";
} // namespace guide

namespace loading {
inline constexpr char kBackground[] = "ui/load_layer/wc_bg.png";
// The names of the two bar pictures differ only by `un`: this one is the empty bar, the next the
// full one.
inline constexpr char kEmptyBar[] = "ui/load_layer/load_unprogress_bg.png";
inline constexpr char kFullBar[] = "ui/load_layer/load_progress_bg.png";
inline constexpr char kTip[] = "ui/load_layer/load_tip.png";
} // namespace loading

} // namespace vork::res
