/*
 * Reads the text of a prize list into entries and turns a chosen entry into an award.
 * parsePrizeList walks the items in order while a running total of the weights gives each its
 * range, so an item's place decides its numbers. An unknown kind, role or skill number leaves the
 * default in the entry and parsing goes on.
 */
#include "lottery/LotteryProp.h"

#include "data/StringMap.h"

namespace vork {
namespace {

constexpr std::string_view kSkillToken = "JN";
constexpr std::string_view kRoleLetters = "GYBPR"; // In the order of kRoles.

PrizeKind kindOf(std::string_view token) {
    for (const CurrencyPrize& prize : currencyPrizes())
        if (prize.token == token)
            return prize.kind;
    return token == kSkillToken ? PrizeKind::Skill : PrizeKind::None;
}

/// "R2": the red role's second skill.
void readSkill(LotteryProp& entry, std::string_view text) {
    if (text.empty())
        return;
    // For an unknown letter find returns npos, which fails the size test and leaves the role
    // empty; toAward then gives type None.
    if (const std::size_t role = kRoleLetters.find(text.front()); role < kRoles.size())
        entry.roleType = kRoles[role].color;
    for (const SkillNo no : kSkillNos)
        if (text.substr(1) == std::to_string(static_cast<int>(no)))
            entry.skillNo = no;
}

/// Gives the entry the `weight` numbers that follow those of the entries before it.
void makeLotteryPropIndex(int weight, LotteryProp& entry, std::int64_t& totalWeight) {
    // Weights 250 and 100 give the ranges 1 to 250 and 251 to 350. The total is kept in 64 bits
    // and only the bounds are clamped, so a long list of large weights does not wrap.
    entry.from = clampToInt(totalWeight + 1);
    totalWeight += weight;
    entry.to = clampToInt(totalWeight);
}

} // namespace

std::string prizeListKey(int level) {
    return "level_degree_" + std::to_string(level);
}

std::string surpriseListKey(int degree) {
    return "surprise_degree_" + std::to_string(degree);
}

LotteryAward LotteryProp::toAward() const {
    if (id == PrizeKind::Skill)
        return {roleType ? skillAwardType(*roleType) : LotteryAwardType::None, 0, skillNo, true};
    for (const CurrencyPrize& prize : currencyPrizes())
        if (prize.kind == id)
            return {prize.type, propNum, SkillNo::None, isSurprise};
    return {.surpriseFlag = isSurprise};
}

std::vector<LotteryProp> parsePrizeList(std::string_view list) {
    enum Field { Kind, Amount, Weight, Surprise, NextSurprise, FieldCount };
    std::vector<LotteryProp> entries;
    std::int64_t totalWeight = 0;
    for (const std::string& item : splitList(list)) {
        std::vector<std::string> fields = splitList(item, '-');
        // Items may leave out trailing fields; five elements keep each index used below valid.
        fields.resize(FieldCount);
        LotteryProp& entry = entries.emplace_back();
        entry.id = kindOf(fields[Kind]);
        if (entry.id == PrizeKind::Skill)
            readSkill(entry, fields[Amount]);
        else
            entry.propNum = toInt(fields[Amount]);
        // An entry of unknown kind still takes up its range, so the entries after it keep their
        // numbers.
        makeLotteryPropIndex(toInt(fields[Weight]), entry, totalWeight);
        entry.isSurprise = toInt(fields[Surprise]) == 1;
        entry.randTimes = toInt(fields[NextSurprise]);
    }
    return entries;
}

} // namespace vork
