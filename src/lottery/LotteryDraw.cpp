/*
 * Decides what one draw gives. getNewLotteryAward counts the step, then tries the scripted gift,
 * the special rules and at last the weighted list. The rules share the player's stored counters,
 * the session's temp int and the manager's lists, and some of them change that state as they
 * answer, so asking one twice in a draw would alter later draws. The award is only returned, not
 * credited.
 */
#include <algorithm>

#include "data/GameDataManager.h"
#include "lottery/LotteryManager.h"
#include "shell/CommanUtil.h"
#include "shell/CustomsManager.h"

namespace vork {
namespace {

constexpr int kFirstGiftLevel = 6;
constexpr int kGiftGiven = 2; // The session's temp int after the gift.
constexpr int kSmallPrizeLevel = 7;
constexpr LotteryProp kConsolationPrize = {PrizeKind::Xiancao, 10};

int reachedLevel() {
    return GameDataManager::getInstance().number(UserDataKey::PassLevel);
}

/// In per cent.
int skillPrizeChance(int level) {
    // Levels up to 16 win no skill by chance; 17 to 29 have 10 per cent, 30 to 49 have 7, and 50
    // upwards have 5.
    return level <= 16 ? 0 : level < 30 ? 10 : level < 50 ? 7 : 5;
}

/// Red's first skill; then a missing second skill at random; then a missing third.
const Skill* pickMissingSkill(GameDataManager& data) {
    if (!data.haveTheRoleSkillActive(RoleColorType::Red, SkillNo::One))
        return findSkill(RoleColorType::Red, SkillNo::One);
    for (const SkillNo no : {SkillNo::Two, SkillNo::Three}) {
        const std::vector<RoleColorType> lacking = data.queryRoleUnAchieveByLevel(no);
        if (!lacking.empty()) {
            const int place = CommanUtil::getRandom(1, static_cast<int>(lacking.size()));
            return findSkill(lacking[static_cast<std::size_t>(place - 1)], no);
        }
    }
    return nullptr;
}

/// Null when the number drawn falls outside every entry.
template <typename List>
auto* drawFrom(List& list) {
    const int number = CommanUtil::getRandom(1, kLotteryRange);
    const auto hit =
        std::ranges::find_if(list, [number](const LotteryProp& entry) { return entry.checkIsSelected(number); });
    return hit == list.end() ? nullptr : &*hit;
}

} // namespace

LotteryAward LotteryManager::getNewLotteryAward() {
    GameDataManager& data = GameDataManager::getInstance();
    // Counting comes before the rules so that takeDueSurprise sees this draw: with 3 steps needed,
    // the third draw after a surprise is the due one.
    data.add(UserDataKey::CurLotteryStep, 1);
    // A gift returns early, without raising LotteryTotalNum or changing the remembered awards.
    if (const auto gift = getSkillAward())
        return *gift;

    const bool allowEnergy = data.number(UserDataKey::Power) < data.number(UserDataKey::MaxPower);
    std::optional<LotteryProp> entry = requireSpecialRule();
    // A Power prize is refused while energy is full, and an ordinary draw replaces it; MaxPower is
    // not affected.
    if (!entry || (entry->id == PrizeKind::Power && !allowEnergy))
        entry = drawOrdinaryPrize(allowEnergy);

    const LotteryAward award = entry->toAward();
    if (award.currency()) {
        currentAwardType = award.awardType;
        currentAwardNum = award.awardNum;
    }
    data.add(UserDataKey::LotteryTotalNum, 1);
    if (award.surpriseFlag)
        tempAward = award;
    return award;
}

/// The yellow role is a scripted gift.
std::optional<LotteryAward> LotteryManager::getSkillAward() {
    CustomsManager& session = CustomsManager::getInstance();
    // The session mark stops a second gift while the stored skill value is still 0, since this
    // method credits nothing itself.
    if (reachedLevel() < kFirstGiftLevel || GameDataManager::getInstance().number(UserDataKey::RoleTwoSkillOne) != 0 ||
        session.getTempIntValue() == kGiftGiven)
        return std::nullopt;
    session.setTempIntValue(kGiftGiven);
    return LotteryAward{LotteryAwardType::YellowSkill, 0, SkillNo::One, true};
}

std::optional<LotteryProp> LotteryManager::requireSpecialRule() {
    // At this level neither surprises nor chance skills come up, as the method returns before
    // asking for them. A number from 51 to 100 gives 10, the others 5.
    if (reachedLevel() == kSmallPrizeLevel)
        return LotteryProp{PrizeKind::Xiancao, CommanUtil::getRandom(1, 100) > 50 ? 10 : 5};
    const std::optional<LotteryProp> surprise = takeDueSurprise();
    return surprise ? surprise : requireSpecialSkillRule();
}

std::optional<LotteryProp> LotteryManager::takeDueSurprise() {
    GameDataManager& data = GameDataManager::getInstance();
    if (data.number(UserDataKey::CurLotteryStep) < data.number(UserDataKey::SurpriseNeedStep))
        return std::nullopt;
    // A hit marks the entry in the list itself, so that it stays a surprise when it is taken later because the
    // number fell outside every entry.
    LotteryProp* entry = drawFrom(surpriseList);
    if (entry)
        entry->isSurprise = true;
    else if (!surpriseList.empty())
        entry = &surpriseList.back();
    else
        return std::nullopt;
    // The chosen entry sets the distance to the next surprise and counting restarts. An empty list
    // returns before this, so the surprise stays due.
    data.setNumber(UserDataKey::SurpriseNeedStep, entry->randTimes);
    data.setNumber(UserDataKey::CurLotteryStep, 0);
    return *entry;
}

std::optional<LotteryProp> LotteryManager::requireSpecialSkillRule() {
    GameDataManager& data = GameDataManager::getInstance();
    const int chance = skillPrizeChance(reachedLevel());
    if (data.queryTheNumOfSkills() >= std::ssize(allSkills()) || chance == 0 || CommanUtil::getRandom(1, 100) > chance)
        return std::nullopt;
    const Skill* skill = pickMissingSkill(data);
    // The map holds one skill per colour, so emplace fails for a role that has already won since
    // clearSpecialSkills, and the draw falls back to the ordinary list.
    if (!skill || !specialSkills.emplace(skill->color, skill->no).second)
        return std::nullopt;
    return LotteryProp{.id = PrizeKind::Skill, .roleType = skill->color, .skillNo = skill->no, .isSurprise = true};
}

std::optional<LotteryProp> LotteryManager::newRandLottery() const {
    const LotteryProp* entry = drawFrom(prizeList);
    return entry ? std::optional(*entry) : std::nullopt;
}

LotteryProp LotteryManager::drawOrdinaryPrize(bool allowEnergy) const {
    const auto isWanted = [&](const LotteryProp& entry) { return allowEnergy || entry.id != PrizeKind::Power; };
    const auto canEndTheDraw = [&](const LotteryProp& entry) {
        return isWanted(entry) && entry.from <= std::min(entry.to, kLotteryRange);
    };
    // Without an entry that is both wanted and reachable, the loop below would never end. A weight
    // of 0 after a total of 250 gives the range 251 to 250, which no number hits.
    if (std::ranges::none_of(prizeList, canEndTheDraw))
        return kConsolationPrize;
    for (;;)
        if (const auto entry = newRandLottery(); entry && isWanted(*entry))
            return *entry;
}

} // namespace vork
