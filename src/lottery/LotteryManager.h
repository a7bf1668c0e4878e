#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/StringMap.h"
#include "engine/base/Singleton.h"
#include "lottery/LotteryAward.h"
#include "lottery/LotteryProp.h"

namespace vork {

/// Draws the prizes of the treasure boxes and the award chest from the lists of the player's reached level. A draw
/// moves the player's lottery counters; crediting the prize and saving are up to the caller.
class LotteryManager : public Singleton<LotteryManager> {
public:
    /// Seeds the game's random generator from the clock.
    LotteryManager();

    /// The lists stay as they are until `reInitAwardInfo`.
    void setOrginLotteryData(StringMap table) { lotteryData = std::move(table); }
    StringMap getLotteryOrginData() const { return lotteryData; }

    /// Rebuilds both lists for the reached level and clears the buy flag; a screen calls it before it draws.
    void reInitAwardInfo();
    /// A level below or above the table takes the nearest list.
    void parseCurrentAwardData(int level);
    void parseCurrentSurpriseData(int level);
    /// 0 for a level without surprises.
    static int getLotterySurpriseDegree(int level);

    /// Marks the draws as paid ones, for the report.
    void setLotteryBuyFlag(bool bought) { buyFlag = bought; }
    bool getLotteryBuyFlag() const { return buyFlag; }

    LotteryAward getNewLotteryAward();
    /// A role wins at most one skill by chance until this is called, which the award chest does as it opens.
    void clearSpecialSkills() { specialSkills.clear(); }

    /// The last prize drawn that was not a skill.
    LotteryAwardType getCurrentAwardType() const { return currentAwardType; }
    int getCurrentAwardNum() const { return currentAwardNum; }
    /// The last surprise drawn, for the surprise popup.
    const std::optional<LotteryAward>& getTempAward() const { return tempAward; }

    static void addLotteryAwardToAccount(const LotteryAward& award);
    /// Cuts an amount into a handful of parts that add up to it, one for each flying coin.
    static std::vector<int> splitTheAward(int amount);
    /// Tells the analytics service of a prize, with the balances as they stand.
    void reportLotteryMessage(const LotteryAward& award) const;

private:
    std::optional<LotteryAward> getSkillAward();
    std::optional<LotteryProp> requireSpecialRule();
    std::optional<LotteryProp> takeDueSurprise();
    std::optional<LotteryProp> requireSpecialSkillRule();
    std::optional<LotteryProp> newRandLottery() const;
    LotteryProp drawOrdinaryPrize(bool allowEnergy) const;

    StringMap lotteryData;
    std::vector<LotteryProp> prizeList;
    std::vector<LotteryProp> surpriseList;
    LotteryAwardType currentAwardType = LotteryAwardType::None;
    int currentAwardNum = 0;
    std::optional<LotteryAward> tempAward;
    std::map<RoleColorType, SkillNo> specialSkills;
    bool buyFlag = false;
};

} // namespace vork
