/*
 * Checks the lottery's rules without a screen: how a prize table is parsed, how an amount is
 * split, and which award a draw gives. The draw tests set the player's values in data, often swap
 * in a small table of their own, and call getNewLotteryAward. Each draw reads those values and
 * moves the step and total counters kept among them, so the tests check the counters as well as
 * the award. Weights are thousandths: an entry's range is its share of the numbers 1 to 1000.
 */
#include <numeric>
#include <set>

#include "lottery/LotteryManager.h"
#include "support/DataTest.h"

namespace vork {
namespace {

using Key = UserDataKey;
using Type = LotteryAwardType;
using testing::ElementsAre;

TEST(PrizeList, EntriesTakeConsecutiveRangesEvenWhenMalformed) {
    // An empty field or an empty entry is skipped, but an entry that names no valid award still
    // takes its range. So the lower-case xc keeps 251 to 350, and the entries after it do not move
    // up.
    const std::vector<LotteryProp> list = parsePrizeList("XC--10-250-0,,xc-1-100,ZS-3,JN-R2-100-0-7,JN-Q23-1-1,");
    std::vector<std::pair<int, int>> ranges;
    std::vector<LotteryAward> awards;
    for (const LotteryProp& entry : list) {
        ranges.emplace_back(entry.from, entry.to);
        awards.push_back(entry.toAward());
    }
    // Each range starts one past the end of the last and is as long as the weight. ZS-3 has no
    // weight, so it gets 351 to 350, which no number can hit, and the next entry starts at 351
    // again.
    EXPECT_EQ(ranges, (decltype(ranges){{1, 250}, {251, 350}, {351, 350}, {351, 450}, {451, 451}}));
    EXPECT_EQ(awards, (decltype(awards){{Type::Xiancao, 10},
                                        {},
                                        {Type::Diamond, 3},
                                        {Type::RedSkill, 0, SkillNo::Two, true},
                                        {Type::None, 0, SkillNo::None, true}}));
    EXPECT_EQ(list[3].randTimes, 7);
}

TEST(PrizeList, SurpriseDegreesFollowTheLevel) {
    // Levels 5 and 82 lie just outside the levels that have a degree, and both give 0.
    for (const auto& [level, degree] : std::map<int, int>{{5, 0}, {6, 1}, {11, 1}, {26, 4}, {39, 5}, {81, 14}, {82, 0}})
        EXPECT_EQ(LotteryManager::getLotterySurpriseDegree(level), degree) << level;
}

TEST(AwardSplit, PartsAddUpToTheAmount) {
    EXPECT_THAT(LotteryManager::splitTheAward(7), ElementsAre(3, 4));
    // The last part takes the remainder: 81 is three times 20 and then 21, and 1501 is six times
    // 200 and then 301.
    EXPECT_THAT(LotteryManager::splitTheAward(81), ElementsAre(20, 20, 20, 21));
    EXPECT_THAT(LotteryManager::splitTheAward(1501), ElementsAre(200, 200, 200, 200, 200, 200, 301));
    EXPECT_TRUE(LotteryManager::splitTheAward(-3).empty());
    // Any rounding that lost or added a unit would show here, whatever the number of parts. An
    // empty list sums to 0, so it is a valid answer for 0.
    for (int amount = 0; amount <= 2000; ++amount) {
        const std::vector<int> parts = LotteryManager::splitTheAward(amount);
        ASSERT_EQ(std::reduce(parts.begin(), parts.end()), amount);
    }
}

class LotteryModel : public test::DataTest {
protected:
    /// A player at that level who has had the scripted gift, with no surprise due for a long time.
    void reach(int level) {
        data.setNumber(Key::PassLevel, level);
        data.unLockRoleSkill(RoleColorType::Yellow, SkillNo::One);
        // The longest run of draws here is 40,000, so no surprise comes by itself. Tests that want
        // one set a smaller number after calling reach.
        data.setNumber(Key::SurpriseNeedStep, 1'000'000);
        lottery.reInitAwardInfo();
    }

    // Returns only the draws that gave a skill, in the order drawn. A chest does not give the same
    // skill twice, so a test that measures how often skills come must clear that memory before
    // every draw.
    std::vector<LotteryAward> skillsAmong(int draws, bool eachInANewChest) {
        std::vector<LotteryAward> skills;
        for (int draw = 0; draw < draws; ++draw) {
            if (eachInANewChest)
                lottery.clearSpecialSkills();
            if (const LotteryAward award = lottery.getNewLotteryAward(); award.skillColor())
                skills.push_back(award);
        }
        return skills;
    }

    LotteryManager& lottery = LotteryManager::getInstance();
};

TEST_F(LotteryModel, DrawsFollowTheWeights) {
    constexpr int kDraws = 40'000;
    reach(12);
    std::map<std::pair<Type, int>, int> hits;
    for (int draw = 0; draw < kDraws; ++draw) {
        const LotteryAward award = lottery.getNewLotteryAward();
        // Entries are told apart by kind and amount alone, so two entries of the table that agree
        // in both would be counted together.
        ++hits[{award.awardType, award.awardNum}];
    }
    for (const LotteryProp& entry : parsePrizeList(lottery.getLotteryOrginData().at("level_degree_12"))) {
        const double perThousand = 1000.0 * hits[{entry.toAward().awardType, entry.propNum}] / kDraws;
        // At 40,000 draws the standard deviation is at most 2.5 in a thousand, reached by an entry
        // with half of the weight, so a tolerance of 7 leaves room for chance.
        EXPECT_NEAR(perThousand, entry.to - entry.from + 1, 7) << entry.propNum;
    }
    EXPECT_EQ(data.number(Key::LotteryTotalNum), kDraws);
    EXPECT_FALSE(lottery.getTempAward());
}

TEST_F(LotteryModel, TheYellowRoleIsGivenOnceAtLevelSix) {
    data.setNumber(Key::PassLevel, 5);
    lottery.reInitAwardInfo();
    EXPECT_TRUE(lottery.getNewLotteryAward().currency());
    data.setNumber(Key::PassLevel, 6);
    EXPECT_EQ(lottery.getNewLotteryAward(), (LotteryAward{Type::YellowSkill, 0, SkillNo::One, true}));
    // Nothing has credited the skill in between, so the draw alone must be enough to keep the gift
    // from coming again.
    EXPECT_TRUE(lottery.getNewLotteryAward().currency());
    // All three draws count as steps towards a surprise, but the scripted gift is left out of the
    // total.
    EXPECT_EQ(data.number(Key::CurLotteryStep), 3);
    EXPECT_EQ(data.number(Key::LotteryTotalNum), 2);
}

TEST_F(LotteryModel, LevelSevenPaysLittleAndHoldsBackTheSurprise) {
    reach(7);
    // Replaces the million set by reach. The 30 draws pass this mark twice over, yet at level 7
    // only small plain prizes come.
    data.setNumber(Key::SurpriseNeedStep, 15);
    std::set<int> amounts;
    for (int draw = 0; draw < 30; ++draw)
        amounts.insert(lottery.getNewLotteryAward().awardNum);
    EXPECT_THAT(amounts, ElementsAre(5, 10));
    // The surprise was put off, not dropped: it is overdue, so the first draw at level 8 gives it.
    data.setNumber(Key::PassLevel, 8);
    EXPECT_TRUE(lottery.getNewLotteryAward().surpriseFlag);
}

TEST_F(LotteryModel, ASurpriseSetsTheNextOneAndFullEnergySpendsIt) {
    // Level 12 uses surprise degree 2. The last field of the surprise entry, 3, is the number of
    // steps to the next surprise.
    lottery.setOrginLotteryData(
        {{"level_degree_12", "TLS-1-900-0,ZS-2-100-0"}, {"surprise_degree_2", "TLS-1-1000-1-3"}});
    reach(12);
    data.setNumber(Key::SurpriseNeedStep, 1);
    const LotteryAward diamonds{Type::Diamond, 2};
    for (int draw = 0; draw < 3; ++draw)
        EXPECT_EQ(lottery.getNewLotteryAward(), diamonds);
    // The first draw was due as a surprise, but energy is full, so it gave plain diamonds, set the
    // counter back to 0 and the next surprise to 3 steps. The other two draws then brought the
    // counter to 2.
    EXPECT_EQ(data.number(Key::CurLotteryStep), 2);

    // With room for one energy, the fourth draw makes the third step and can give the surprise.
    data.subtract(Key::Power, 1);
    const LotteryAward energy{Type::Power, 1, SkillNo::None, true};
    EXPECT_EQ(lottery.getNewLotteryAward(), energy);
    EXPECT_EQ(lottery.getTempAward(), energy);
    EXPECT_EQ(lottery.getCurrentAwardType(), Type::Power);
    EXPECT_EQ(data.number(Key::CurLotteryStep), 0);
}

TEST_F(LotteryModel, ASurpriseEntryOnceHitStaysASurprise) {
    // Both entries are unmarked in the table; 701 to 1000 hit neither and take the last one.
    lottery.setOrginLotteryData(
        {{"level_degree_12", "ZS-2-1000-0"}, {"surprise_degree_2", "XC-75-400-0-1,ZS-15-300-0-1"}});
    reach(12);
    // The entries also end in 1, so each surprise makes the next draw a surprise too and all 300
    // draws use the surprise table.
    data.setNumber(Key::SurpriseNeedStep, 1);
    std::vector<bool> lastEntryMarks;
    for (int draw = 0; draw < 300; ++draw) {
        const LotteryAward award = lottery.getNewLotteryAward();
        if (award.awardType == Type::Xiancao)
            EXPECT_TRUE(award.surpriseFlag);
        else
            lastEntryMarks.push_back(award.surpriseFlag);
    }
    // Half of its draws are misses; it is unmarked only while no number has yet hit it.
    ASSERT_GT(std::ranges::count(lastEntryMarks, true), 50);
    // False sorts before true, so this holds only if no unmarked award follows a marked one.
    EXPECT_TRUE(std::ranges::is_sorted(lastEntryMarks));
}

TEST_F(LotteryModel, SkillsGetRarerWithTheLevel) {
    for (const auto& [level, perCent] : std::map<int, int>{{16, 0}, {29, 10}, {30, 7}, {50, 5}}) {
        reach(level);
        // Of 10,000 draws, hundredths are per cent. At 10 per cent the standard deviation is 0.3,
        // so 0.9 allows for three of them.
        EXPECT_NEAR(static_cast<double>(skillsAmong(10'000, true).size()) / 100, perCent, 0.9) << level;
    }
}

TEST_F(LotteryModel, SkillsComeInOrderAndOnceForEachRole) {
    reach(20);
    // The other skills have to wait until this one is owned, however many draws are made.
    EXPECT_THAT(skillsAmong(500, false), ElementsAre(LotteryAward{Type::RedSkill, 0, SkillNo::One, true}));
    data.unLockRoleSkill(RoleColorType::Red, SkillNo::One);
    for (const SkillNo no : {SkillNo::Two, SkillNo::Three}) {
        lottery.clearSpecialSkills();
        const std::vector<LotteryAward> skills = skillsAmong(1000, false);
        // Nothing is credited until the run is over, so it is the chest, not the account, that
        // keeps a skill from coming twice.
        EXPECT_EQ(skills.size(), 5u);
        for (const LotteryAward& skill : skills)
            lottery.addLotteryAwardToAccount(skill);
        EXPECT_TRUE(data.queryRoleUnAchieveByLevel(no).empty());
    }
    EXPECT_TRUE(skillsAmong(500, true).empty());
}

TEST_F(LotteryModel, EveryDrawEndsWithAPrize) {
    lottery.setOrginLotteryData({{"level_degree_4", "ZS-4-1-0"},
                                 {"level_degree_81", "ZS-81-1000-0"},
                                 {"level_degree_9", "ZS-1-0-0"},
                                 {"level_degree_10", "TLS-1-1000-0,ZS-1-50-0"}});
    // Without this a random skill could take the place of the expected prize at the high level.
    for (const Skill& skill : allSkills())
        data.unLockRoleSkill(skill.color, skill.no);
    const LotteryAward consolation{Type::Xiancao, 10};
    // Level 1 borrows the table of level 4 and level 99 that of level 81. Level 8 has no table,
    // and the entry of level 9 has no weight. At level 10 full energy bars the first entry, and
    // the second takes 1001 to 1050, past the last number drawn.
    const std::map<int, LotteryAward> cases = {
        {1, {Type::Diamond, 4}}, {99, {Type::Diamond, 81}}, {8, consolation}, {9, consolation}, {10, consolation}};
    for (const auto& [level, award] : cases) {
        reach(level);
        EXPECT_EQ(lottery.getNewLotteryAward(), award) << level;
    }
}

TEST_F(LotteryModel, CreditsEachKindToItsOwnValue) {
    StringMap expected = data.getUserOrginData();
    int amount = 0;
    // The amounts run from 1 to 6, so a prize credited to the wrong value would show. None comes
    // with 6 and must change nothing.
    for (const Type type : {Type::Xiancao, Type::Xianguo, Type::Diamond, Type::MaxPower, Type::Power, Type::None})
        lottery.addLotteryAwardToAccount({type, ++amount});
    lottery.addLotteryAwardToAccount({Type::BlueSkill, 0, SkillNo::Two});
    // Energy starts full at 5 and would reach 10 with the 5 given, but it stops at the limit,
    // which has just grown from 5 to 9.
    const StringMap changes = {{"xiancao", "1"},
                               {"xianguo", "2"},
                               {"diamond", "53"},
                               {"max_power", "9"},
                               {"power", "9"},
                               {"role_three", "1"},
                               {"role_three_skill_two", "1"}};
    for (const auto& [key, text] : changes)
        expected[key] = text;
    // Comparing the whole map also catches a change to a value that no award should touch.
    EXPECT_EQ(data.getUserOrginData(), expected);
}

TEST_F(LotteryModel, ReportsAmountsAndSkills) {
    using Call = test::RecordingHost::Call;
    reach(12);
    data.updateUserData(Key::Id, "7");
    data.setNumber(Key::Xiancao, 80);
    lottery.reportLotteryMessage({Type::Xiancao, 30, SkillNo::None, true});
    // Changes the category of the reports that follow from Free to Diamond.
    lottery.setLotteryBuyFlag(true);
    lottery.reportLotteryMessage({Type::MaxPower, 1});
    lottery.reportLotteryMessage({Type::BlueSkill, 0, SkillNo::Two, true});
    lottery.reportLotteryMessage({});

    // The last call belongs to the blue skill, so the empty award reported after it adds none.
    ASSERT_EQ(host.analytics.size(), 5u);
    EXPECT_EQ(host.analytics[0], (Call{"event", "Chou_Jiang",
                                       "{Category=Free, Degree=25, Goods_Num=XianCao_30, Goods_Type=Goods_XianCao, "
                                       "Surprise=True, Uid=7}"}));
    // 80 is the balance set above: reporting an award does not credit it.
    EXPECT_THAT(host.analytics[1], ElementsAre(::testing::_, "ChouJiang", "XianCao", "30", "80"));
    EXPECT_EQ(host.analytics[2].back(), "{Category=Diamond, Degree=150, Goods_Num=Power_FenMu_1, "
                                        "Goods_Type=Goods_Power_FenMu, Surprise=False, Uid=7}");
    EXPECT_EQ(host.analytics[4],
              (Call{"event", "Role_Jihuo",
                    "{Lottery_No=0, PassLevel=12, Skill_Level=Blue_Two_12, Skill_Name=Blue_Two, Uid=7}"}));
}

} // namespace
} // namespace vork
