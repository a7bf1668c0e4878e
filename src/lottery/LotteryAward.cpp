/*
 * Ties an award type to what the game knows about it: a table row for a currency prize, a role
 * colour and a skill for the others. LotteryAward::currency and LotteryAward::skill go through
 * these lookups, and both give null for None, which lets callers tell the cases apart.
 */
#include "lottery/LotteryAward.h"

#include "shell/AnalyticsWords.h"
#include "shell/ResourceNames.h"

namespace vork {
namespace {

namespace currency = analytics::currency;

// Rows are filled by position and the picture fields share one type, so two swapped names would
// still compile. Keep the values in the order of the members.
constexpr CurrencyPrize kCurrencyPrizes[] = {
    {PrizeKind::Xiancao, LotteryAwardType::Xiancao, "XC", UserDataKey::Xiancao, currency::kXiancao, "Goods_XianCao",
     "XianCao_", "red_rose_normal.png", res::icon::kXiancao, "bxs_red_rose_icon.png", "bxs_red_rose_title.png",
     "ui/lottery_surprise_layer/bxs_red_bg.png", ChineseKey::SurRedRoseTip},
    {PrizeKind::Xianguo, LotteryAwardType::Xianguo, "XG", UserDataKey::Xianguo, currency::kXianguo, "Goods_XianGuo",
     "XianGuo_", "white_rose_normal.png", res::icon::kXianguo, "bxs_white_rose_icon.png", "bxs_white_rose_title.png",
     "ui/lottery_surprise_layer/bxs_white_bg.png", ChineseKey::SurWhiteRoseTip},
    {PrizeKind::Diamond, LotteryAwardType::Diamond, "ZS", UserDataKey::Diamond, currency::kDiamonds, "Goods_ZuanShi",
     "Zuan_", "zuan_normal.png", "caward_pai_zuan.png", "bxs_diamond_icon.png", "bxs_zuan_title.png",
     "ui/lottery_surprise_layer/bxs_zuan_bg.png", ChineseKey::SurZuanTip},
    {PrizeKind::Power, LotteryAwardType::Power, "TLS", UserDataKey::Power, currency::kPower, "Goods_Power_FenZi",
     "Power_FenZi_", "power_normal.png", "power_normal.png", "bxs_power_icon.png", "bxs_power_title.png",
     "ui/lottery_surprise_layer/bxs_power_bg.png", ChineseKey::SurPowerTip},
    {PrizeKind::MaxPower, LotteryAwardType::MaxPower, "TLX", UserDataKey::MaxPower, currency::kMaxPower,
     "Goods_Power_FenMu", "Power_FenMu_", "bxs_power_max_icon.png", "power_normal.png", "bxs_power_max_icon.png",
     "bxs_power_max_title.png", "ui/lottery_surprise_layer/bxs_power_max_bg.png", ChineseKey::SurPowerMaxTip},
};

} // namespace

std::span<const CurrencyPrize> currencyPrizes() {
    return kCurrencyPrizes;
}

const CurrencyPrize* findCurrencyPrize(LotteryAwardType type) {
    // The search compares types instead of computing an index, as the award numbers skip 1002. The
    // pointer leads into the static table and stays valid.
    for (const CurrencyPrize& prize : kCurrencyPrizes)
        if (prize.type == type)
            return &prize;
    return nullptr;
}

LotteryAwardType skillAwardType(RoleColorType color) {
    if (!findRole(color))
        return LotteryAwardType::None;
    // The skill awards are numbered in the order of the colours.
    const int index = static_cast<int>(color) - static_cast<int>(RoleColorType::Green);
    // Green gives 1006 and the next colour 1007. The check above keeps a value that is no role
    // from being cast to an unrelated number.
    return static_cast<LotteryAwardType>(static_cast<int>(LotteryAwardType::GreenSkill) + index);
}

std::optional<RoleColorType> LotteryAward::skillColor() const {
    // Inverts skillAwardType by trying it on each role, so the numbering is defined in one place.
    for (const Role& role : kRoles)
        if (skillAwardType(role.color) == awardType)
            return role.color;
    return std::nullopt;
}

const Skill* LotteryAward::skill() const {
    const auto color = skillColor();
    return color ? findSkill(*color, skillNo) : nullptr;
}

} // namespace vork
