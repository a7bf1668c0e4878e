/*
 * Holds the list of text keys that the game knows and numbers them for the code that loads the
 * texts. The numbers run from 1 in the order of the list, so "tip1" is 1, "tip28" is 28 and
 * "red_one_name" is 29. A new text needs its key here as well as in the text file, or
 * queryChineseWord() returns an empty string for it; RoleUnlockBagShop, for one, asks for
 * "label_luck_tip".
 */
#include "tables/DataMapConfig.h"

namespace vork {
namespace {

// clang-format off
constexpr const char* kTextKeys[] = {
    "tip1", "tip2", "tip3", "tip4", "tip5", "tip6", "tip7", "tip8", "tip9", "tip10", "tip11", "tip12", "tip13", "tip14",
    "tip15", "tip16", "tip17", "tip18", "tip19", "tip20", "tip21", "tip22", "tip23", "tip24", "tip25", "tip26", "tip27",
    "tip28", "red_one_name", "red_one_desc", "red_two_name", "red_two_desc", "red_three_name", "red_three_desc",
    "purple_one_name", "purple_one_desc", "purple_two_name", "purple_two_desc", "purple_three_name",
    "purple_three_desc", "green_one_name", "green_one_desc", "green_two_name", "green_two_desc", "green_three_name",
    "green_three_desc", "yellow_one_name", "yellow_one_desc", "yellow_two_name", "yellow_two_desc", "yellow_three_name",
    "yellow_three_desc", "blue_one_name", "blue_one_desc", "blue_two_name", "blue_two_desc", "blue_three_name",
    "blue_three_desc", "attack_label", "special_label", "boom_heng", "boom_shu", "boom_change", "boom_san",
    "boom_heng_desc", "boom_shu_desc", "boom_change_desc", "boom_san_desc", "blue", "green", "red", "yellow", "purple",
    "power_shop_full_energy", "power_shop_nfull_energy", "sur_zuan_tip", "sur_power_tip", "sur_power_max_tip",
    "sur_red_rose_tip", "sur_white_rose_tip", "ps_high_tip", "ps_middle_tip", "ps_low_tip", "rup_role_unown",
    "link_phone_label", "lock_tip1", "lock_tip2", "pay_error", "step_out_title", "link_out_title", "power_unfull",
    "power_fulled", "power_increase_title", "time_update", "power_format", "end_label", "goon_label", "lock_cnt",
    "unopen_title", "degree_max_tip", "up_degree_success", "up_degree_add_label", "up_power_add_label",
    "role_tip_format", "prop_refresh_tip", "prop_clear_tip", "prop_change_tip", "prop_skill_tip", "prop_refresh_desc",
    "prop_clear_desc", "prop_change_desc", "prop_skill_desc", "luck_tip", "day_login_format", "limit_time_format",
    "vip_zeng_tip", "toast_zuan", "guide_skill_tap", "first_level_tip", "story", "game_prop_lock_refresh",
    "game_prop_lock_remove", "game_prop_lock_bullet", "game_prop_lock_skill", "game_pass_one_alert_1",
    "game_pass_one_alert_2", "game_pass_one_alert_3", "game_pass_two_alert_1", "game_pass_two_alert_2",
    "game_pass_two_alert_3", "game_pass_three_alert_1", "game_pass_three_alert_2", "game_pass_four_alert_1",
    "game_pass_four_alert_2", "game_pass_four_alert_3", "game_pass_six_alert_1", "game_pass_six_alert_2",
    "game_pass_six_alert_3", "game_pass_seven_alert_1", "game_pass_eight_alert_1", "game_pass_eight_alert_2",
    "game_pass_twelve_alert_1", "game_pass_twelve_alert_2", "game_pass_twelve_alert_3", "game_pass_fourteenth_alert_1",
    "game_pass_fourteenth_alert_2", "game_pass_fourteenth_alert_3", "game_pass_fourteenth_alert_4", "guide_skill_tap",
    "guide_skill_close", "guide_upgarde", "guide_upgrade_tip", "guide_upgrade_tip2", "prop_refresh_name",
    "prop_clear_name", "prop_change_name", "prop_skill_name", "prop_lock_tip", "day_login_tip", "first_enter_level_tip",
    "goal_action_defeat", "goal_action_open", "goal_action_collect", "increase_power_tip", "label_luck_tip",
    "label_waste_zuan", "label_bag_price", "label_pin_area", "label_pin_power", "label_pin_degree_tip",
    "label_pin_power_tip", "label_pin_area_tip", "role_up_condition", "label_upgrade", "label_unlock",
    "label_unlock_success", "role_up_cdt_red", "role_up_unlock_cnt", "label_goumai", "prop_value", "role_up_cdt_all",
    "role_up_cdt_zuan", "role_up_cdt_zuan_red", "nbao_role_tip",
};
// clang-format on

} // namespace

// Running this again writes the same keys under the same numbers, so a repeated init() changes
// nothing. The texts themselves are left alone.
void DataMapConfig::initChineseKeyMap() {
    // Raised before each use, so the first key gets number 1 and not 0.
    int number = 0;
    // The map goes from number to key, so a key that is listed twice, as "guide_skill_tap" is,
    // simply takes two numbers. A key put into the middle of the list shifts the number of each
    // key after it, while one added at the end leaves the others as they were. Keys are compared
    // letter by letter, so a changed spelling must be changed in the text file and in the callers
    // too.
    for (const char* key : kTextKeys)
        keyList[++number] = key;
}

} // namespace vork
