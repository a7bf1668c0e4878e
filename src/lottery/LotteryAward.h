#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/ChineseKey.h"
#include "data/UserDataKey.h"
#include "roles/Skill.h"

namespace vork {

/// What an entry of a prize list gives.
enum class PrizeKind { None = 0, Xiancao = 10, Xianguo = 11, Diamond = 12, Power = 13, MaxPower = 14, Skill = 15 };

/// What a drawn prize is.
enum class LotteryAwardType {
    None = 0,
    Xiancao = 1000,
    Xianguo = 1001,
    Diamond = 1003,
    Power = 1004,
    MaxPower = 1005,
    GreenSkill = 1006,
    YellowSkill = 1007,
    BlueSkill = 1008,
    PurpleSkill = 1009,
    RedSkill = 1010,
};

/// One of the five prizes that are an amount of something, with all that the screens show for it.
struct CurrencyPrize {
    PrizeKind kind;
    LotteryAwardType type;
    std::string_view token; ///< In the prize lists.
    UserDataKey key;        ///< The player value that it adds to.
    std::string_view analyticsWord;
    const char* reportedType; ///< These two name it in a draw's report; the amount follows the second.
    const char* reportedAmount;
    const char* itemPicture; ///< On a box's face.
    const char* flyPicture;  ///< Flying to the header.
    const char* surpriseIcon;
    const char* surpriseTitle;
    const char* surpriseBackground; ///< A file; the other pictures are frames.
    ChineseKey surpriseTip;
};

std::span<const CurrencyPrize> currencyPrizes();
/// Null for skills and for `None`.
const CurrencyPrize* findCurrencyPrize(LotteryAwardType type);

/// The award type of a skill of that role; `None` for no role.
LotteryAwardType skillAwardType(RoleColorType color);

/// One drawn prize.
struct LotteryAward {
    LotteryAwardType awardType = LotteryAwardType::None;
    int awardNum = 0;                ///< 0 for a skill.
    SkillNo skillNo = SkillNo::None; ///< `None` unless it is a skill.
    bool surpriseFlag = false;
    std::string awardSpritePath = {}; ///< Empty unless a screen sets it.

    const CurrencyPrize* currency() const { return findCurrencyPrize(awardType); }
    /// The role whose skill it is, if it is one.
    std::optional<RoleColorType> skillColor() const;
    /// Null unless it names one of the fifteen skills.
    const Skill* skill() const;

    bool operator==(const LotteryAward&) const = default;
};

} // namespace vork
