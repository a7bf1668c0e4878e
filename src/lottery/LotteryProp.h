#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lottery/LotteryAward.h"

namespace vork {

/// A weighted draw picks a number from 1 to this.
inline constexpr int kLotteryRange = 1000;
/// The reached levels that have a prize list, and the number of surprise lists.
inline constexpr int kFirstLotteryLevel = 4;
inline constexpr int kLastLotteryLevel = 81;
inline constexpr int kSurpriseDegreeCount = 14;

/// The keys of the lottery table: "level_degree_12", "surprise_degree_2".
std::string prizeListKey(int level);
std::string surpriseListKey(int degree);

/// One entry of a prize list.
struct LotteryProp {
    PrizeKind id = PrizeKind::None;
    int propNum = 0;
    std::optional<RoleColorType> roleType = {};
    SkillNo skillNo = SkillNo::None;
    bool isSurprise = false;
    int randTimes = 0; ///< In a surprise list: the draws until the next surprise.
    int from = 0;      ///< The first and last number that select it.
    int to = 0;

    bool checkIsSelected(int number) const { return from <= number && number <= to; }
    /// A skill is always a surprise.
    LotteryAward toAward() const;
};

/// "XC-10-250-0,JN-R2-100-1-5": kind, amount (or role and skill), weight, surprise flag and draws until the next
/// surprise. The entries get consecutive ranges from 1, each as long as its weight.
std::vector<LotteryProp> parsePrizeList(std::string_view list);

} // namespace vork
