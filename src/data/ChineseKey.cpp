/*
 * Maps the numbers of `ChineseKey` to text keys and builds the keys that carry a number. Table and
 * enum are tied by position alone, so a new enumerator and its string need the same index, and the
 * empty entries have to stay: without the one at 43, `AttackLabel`, which is 44, would give
 * "special_label".
 */
#include "data/ChineseKey.h"

#include <array>

namespace vork {
namespace {

// Indexed by ChineseKey; 43 and 60 name no text.
constexpr std::array<std::string_view, 92> kTextKeys = {
    // clang-format off
    "blue", "red", "yellow", "purple", "green", "boom_change", "boom_heng", "boom_shu", "boom_san", "boom_san_desc",
    "boom_change_desc", "boom_heng_desc", "boom_shu_desc", "red_one_name", "red_one_desc", "red_two_name",
    "red_two_desc", "red_three_name", "red_three_desc", "green_one_name", "green_one_desc", "green_two_name",
    "green_two_desc", "green_three_name", "green_three_desc", "blue_one_name", "blue_one_desc", "blue_two_name",
    "blue_two_desc", "blue_three_name", "blue_three_desc", "yellow_one_name", "yellow_one_desc", "yellow_two_name",
    "yellow_two_desc", "yellow_three_name", "yellow_three_desc", "purple_one_name", "purple_one_desc",
    "purple_two_name", "purple_two_desc", "purple_three_name", "purple_three_desc", "", "attack_label",
    "special_label", "power_shop_full_energy", "power_shop_nfull_energy", "sur_zuan_tip", "sur_power_tip",
    "sur_power_max_tip", "sur_red_rose_tip", "sur_white_rose_tip", "ps_high_tip", "ps_middle_tip", "ps_low_tip",
    "rup_role_unown", "link_phone_label", "lock_tip1", "lock_tip2", "", "step_out_title", "link_out_title",
    "power_fulled", "power_unfull", "power_increase_title", "time_update", "story", "end_label", "goon_label",
    "power_format", "degree_max_tip", "up_degree_success", "up_degree_add_label", "up_power_add_label",
    "first_level_tip", "role_tip_format", "lock_cnt", "unopen_title", "luck_tip", "day_login_format",
    "limit_time_format", "prop_refresh_tip", "prop_clear_tip", "prop_change_tip", "prop_skill_tip",
    "prop_refresh_desc", "prop_clear_desc", "prop_skill_desc", "prop_change_desc", "vip_zeng_tip", "toast_zuan",
    // clang-format on
};

} // namespace

// The cast turns a negative number into a huge index, so one comparison covers both ends. Numbers
// from 92 on give an empty view, just as 43 and 60 do.
std::string_view textKeyOf(ChineseKey key) {
    const auto index = static_cast<std::size_t>(key);
    return index < kTextKeys.size() ? kTextKeys[index] : std::string_view();
}

// The number is not checked; 1 to 28 give the keys that `displayTextKeys` lists.
std::string tipKey(int number) {
    return "tip" + std::to_string(number);
}

std::string levelKey(int level) {
    return "lv" + std::to_string(level);
}

// The 28 tips and the 90 non-empty entries of the table make 118 keys. Level keys are not among
// them.
std::vector<std::string> displayTextKeys() {
    std::vector<std::string> keys;
    for (int tip = 1; tip <= kTipCount; ++tip)
        keys.push_back(tipKey(tip));
    for (const std::string_view key : kTextKeys)
        if (!key.empty())
            keys.emplace_back(key);
    return keys;
}

} // namespace vork
