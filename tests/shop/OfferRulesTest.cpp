/*
 * Checks the rules that pick skills and prizes for offers, without opening a screen. Since chance
 * plays a part, the tests draw many times and compare the set of outcomes with the one allowed,
 * which catches both a forbidden result and one that never comes up.
 */
#include "shop/OfferRules.h"
#include "support/DataTest.h"

#include <set>

namespace vork {
namespace {

using enum RoleColorType;
using OfferRules = test::DataTest;

TEST_F(OfferRules, RandomSkillsComeOnceEachAndSlotBySlot) {
    std::string slots;
    // A null skill ends the loop once nothing is left to give. The player starts with one skill,
    // so after n gifts there must be n + 1; giving an owned skill again would break the count.
    // Slot 1 appears four times and not five because of that first skill.
    while (const Skill* skill = giveRandomSkill()) {
        slots += std::to_string(static_cast<int>(skill->no));
        ASSERT_EQ(data.queryTheNumOfSkills(), static_cast<int>(slots.size()) + 1);
    }
    EXPECT_EQ(slots, "11112222233333");
}

TEST_F(OfferRules, TheSkillToRaiseAnswersTheGoalsThenIsTheWeakest) {
    // Pairs a skill from the shared table with a degree, so a case needs no player data.
    const auto plays = [](RoleColorType color, int no, int degree) {
        return TeamSkill{&skillOf(color, SkillNo{no}), degree};
    };
    const LevelGoal red{GoalType::Red, 5}, green{GoalType::Green, 5}, blue{GoalType::Blue, 5},
        yellow{GoalType::Yellow, 5}, pink{GoalType::Pink, 5}, monster{GoalType::Monster, 1};
    struct Case {
        const char* what;
        std::vector<TeamSkill> team;
        std::vector<LevelGoal> goals;
        // Holds every colour that may come up. Two entries mean that chance decides, and an empty
        // set means that no skill may be returned.
        std::set<RoleColorType> chosen;
    };
    // Degree 15 can still be raised and 16 cannot. Without goals the lowest degree wins, so Green
    // in slot 3 at 2 beats Red in slot 2 at 5. At equal degrees the lower slot wins: Blue in slot
    // 3 drops out, and chance decides between Green and Red in slot 1.
    const Case cases[] = {
        {"colour order breaks a tie", {plays(Green, 2, 9), plays(Red, 3, 9)}, {red, green}, {Green}},
        {"the weaker area skill", {plays(Yellow, 1, 12), plays(Blue, 2, 7)}, {blue, yellow}, {Blue}},
        {"15 can be raised", {plays(Green, 1, 1), plays(Purple, 1, 15)}, {pink}, {Purple}},
        {"16 cannot", {plays(Green, 1, 8), plays(Purple, 1, 16)}, {pink}, {Green}},
        {"a goal colour without its area skill", {plays(Green, 1, 9), plays(Red, 1, 4)}, {green}, {Red}},
        {"no colour goal", {plays(Green, 2, 1), plays(Red, 2, 9)}, {monster}, {Red}},
        {"degree before slot", {plays(Green, 3, 2), plays(Red, 2, 5)}, {}, {Green}},
        {"slot, then chance", {plays(Green, 1, 3), plays(Blue, 3, 3), plays(Red, 1, 3)}, {}, {Green, Red}},
        {"only area skills", {plays(Green, 2, 1), plays(Blue, 2, 20), plays(Red, 3, 9)}, {yellow}, {Green, Red}},
        {"nothing to raise", {plays(Green, 1, 16)}, {green}, {}},
    };
    for (const Case& c : cases) {
        std::set<RoleColorType> chosen;
        // Repeated so that both colours of a tied case turn up; a single draw could show just one.
        for (int draw = 0; draw < 30; ++draw)
            if (const Skill* skill = chooseSkillToRaise(c.team, c.goals))
                chosen.insert(skill->color);
        EXPECT_EQ(chosen, c.chosen) << c.what;
    }
}

TEST_F(OfferRules, TheChestDoublesItsPrizesAndHidesDiamonds) {
    const LotteryAward roses{LotteryAwardType::Xiancao, 12};
    EXPECT_EQ(doubledPrize(roses), (LotteryAward{LotteryAwardType::Xiancao, 24}));

    for (const auto& [refused, least, most] : {std::tuple(false, 135, 200), std::tuple(true, 180, 350)}) {
        std::set<int> amounts;
        // The exact ends of the range are compared, so both must be drawn at least once among up
        // to 171 amounts. Fewer draws would make the test fail by chance.
        for (int draw = 0; draw < 3000; ++draw) {
            const LotteryAward prize = hiddenPrize({LotteryAwardType::RedSkill, 0, SkillNo::Two}, refused);
            ASSERT_TRUE(prize.awardType == LotteryAwardType::Diamond && prize.surpriseFlag);
            amounts.insert(prize.awardNum);
        }
        // A set is sorted, so its first and last elements are the least and the greatest amount.
        EXPECT_EQ(*amounts.begin(), least);
        EXPECT_EQ(*amounts.rbegin(), most);
    }
}

} // namespace
} // namespace vork
