/*
 * Checks how the next pieces are chosen, from the shares of the colours up to the planner that
 * looks at the gap they drop into. The rules are tested directly with exact numbers, while
 * `Refill` and the planner are drawn from hundreds of times and compared within a tolerance.
 * Colours are listed as red, green, blue, pink, yellow, and thresholds are running sums of their
 * shares. The planner is a single shared object, so `planned` sets it up anew for each count.
 */
#include "board/rules/Refill.h"
#include "Sketch.h"
#include "board/DropOutMananger.h"
#include "board/LevelRun.h"
#include "board/pieces/PieceKinds.h"
#include "engine/files/Settings.h"
#include "support/DataTest.h"

#include <climits>
#include <map>

namespace vork {

// GoogleTest finds this by the namespace of `ColorGroup`, so it has to stay in `vork` and not in
// the test namespace.
inline void PrintTo(const ColorGroup& group, std::ostream* out) {
    *out << '{' << static_cast<int>(group.color) << " x" << group.size << '}';
}

} // namespace vork

namespace vork::test {
namespace {

using enum SpriteType;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

constexpr PerColor<int> kEven{20, 20, 20, 20, 20};

class RefillTest : public DataTest {
protected:
    /// How many of 1000 refills bring a diamond.
    static int diamondsIn(Refill& refill, const Rows& rows = {"r"}, const std::vector<LevelGoal>& goals = {}) {
        const Sketch sketch(rows);
        int diamonds = 0;
        for (int i = 0; i < 1000; ++i) {
            // Each check allows one diamond at most: the first piece may be one, the second must
            // not.
            refill.checkProp(sketch.grid, goals);
            diamonds += refill.spriteAdd() == Diamond;
            EXPECT_NE(refill.spriteAdd(), Diamond);
        }
        return diamonds;
    }

    /// The colours that the planner gives to the one empty cell in 500 refills.
    static std::map<SpriteType, int> planned(int level, const Rows& rows, const LevelStanding& standing) {
        return planned(level, Sketch(rows), standing);
    }
    static std::map<SpriteType, int> planned(int level, const Sketch& sketch, const LevelStanding& standing) {
        DropOutMananger& planner = DropOutMananger::getInstance();
        planner.init(level, kEven);
        std::map<SpriteType, int> counts;
        for (int i = 0; i < 500; ++i) {
            planner.dealDropSp(sketch.grid, sketch.walls, sketch.dropCells, standing, [] { return false; });
            // `value` throws if nothing was planned, and the check below makes sure that a planned
            // piece is handed out once. The counts therefore add up to 500.
            ++counts[planner.getPreCreateSP().value()];
            EXPECT_FALSE(planner.getPreCreateSP());
        }
        return counts;
    }

    /// A colourless bullet that has been given the type by a chain's start, or taken back its own by an undone one.
    static Piece bulletHolding(SpriteType held) {
        Piece bullet = newPiece(CommanBullet);
        bullet.type = held;
        return bullet;
    }

    /// Such a bullet beside the gap that the next piece drops into.
    static Sketch gapBesideRedPairAndBullet(SpriteType held) {
        Sketch sketch({". v", "r . g", "r W"});
        // Fills the free cell diagonally below the gap; the green beside the gap stays.
        sketch.grid.put({3, 1}, bulletHolding(held));
        return sketch;
    }

    // A yellow completes three here, a red or blue would only make a pair, and green and pink
    // match nothing.
    const Rows gapBesideYellowPair{". v", "y . r", "y W b"};
};

TEST_F(RefillTest, SharesAreEvenButForTheColourDrawnLast) {
    EXPECT_THAT(rebalancedShares({40, 1, 30, 20, 9}, None), ElementsAre(20, 20, 20, 20, 20));
    // The colour drawn last gets 5, the other 95 are split into 23 each, and the final colour
    // takes the rest: 26.
    EXPECT_THAT(rebalancedShares(kEven, Red), ElementsAre(5, 23, 23, 23, 26));
    EXPECT_THAT(rebalancedShares(kEven, Yellow), ElementsAre(23, 23, 23, 23, 5));
    // Green has no weight, so having been drawn last changes nothing. The weights only say which
    // colours take part, and 100 is split among three.
    EXPECT_THAT(rebalancedShares({1, 0, 1, 1, 0}, Green), ElementsAre(33, 0, 33, 34, 0));
    EXPECT_THAT(rebalancedShares({0, 0, 9, 0, 0}, Blue), ElementsAre(0, 0, 100, 0, 0));
    EXPECT_THAT(rebalancedShares({}, None), ElementsAre(0, 0, 0, 0, 0));
}

TEST_F(RefillTest, DiamondsDropOnlyWhileTheyAreWanted) {
    Refill without(9, {.red = 100, .zuan = 20});
    EXPECT_EQ(diamondsIn(without), 0);

    Refill refill(9, {.red = 100, .zuan = 85});
    EXPECT_NEAR(diamondsIn(refill), 340, 50);
    EXPECT_EQ(diamondsIn(refill, {"D"}), 0);
    // The same `Refill` is used on, as it has to remember the diamonds counted so far.
    for (int i = 0; i < 5; ++i)
        refill.countDiamond();
    EXPECT_NEAR(diamondsIn(refill), 60, 25);
    // A diamond goal with none left to collect stops them altogether.
    EXPECT_EQ(diamondsIn(refill, {"r"}, {{GoalType::Diamond, 0}}), 0);
}

TEST_F(RefillTest, GroupsCountEachPieceWithinTwoStepsOnce) {
    const Sketch sketch({"r . g g g g", "r (b) y"});
    // Three of the four greens are near enough, and the one in column 6 is too far away. Both reds
    // touch the gap and each other but count once each, and the slimed blue is left out.
    EXPECT_THAT(groupsAround(sketch.grid, {2, 0}),
                ElementsAre(ColorGroup{Red, 2}, ColorGroup{Green, 3}, ColorGroup{Yellow, 1}));
}

TEST_F(RefillTest, ThePlannerSeesAColourlessBulletAsAPieceOfTheTypeItHolds) {
    const struct {
        SpriteType held;
        std::vector<ColorGroup> groups;
        Cells newcomers;
    } cases[] = {
        {Red, {{Red, 3}, {Green, 1}}, {{1, 0}}},
        {Green, {{Red, 2}, {Green, 2}}, {{1, 0}}},
        // Colourless since an undone chain: a block, which counts for no colour and does not fall.
        {CommanBullet, {{Red, 2}, {Green, 1}}, {}},
    };
    for (const auto& [held, groups, newcomers] : cases) {
        SCOPED_TRACE(static_cast<int>(held));
        EXPECT_EQ(groupsAround(ShadowBoard::copyArr(gapBesideRedPairAndBullet(held).grid), {2, 0}), groups);

        // A bullet with a colour falls one cell and makes room for a newcomer at the top. A
        // colourless one stays there and blocks the column.
        Sketch column({"v", ".", ".", "r"});
        column.grid.put({1, 0}, bulletHolding(held));
        EXPECT_EQ(ShadowBoard::copyArr(column.grid).fallToRest(column.walls, column.dropCells), newcomers);
    }
}

TEST_F(RefillTest, GoalColoursAreFavouredUntilTheyCrowdTheBoard) {
    const LevelStanding standing{.goals = {{GoalType::Red, 5}, {GoalType::Blue, 5}, {GoalType::Pink, 0}}};
    const auto near = [](Thresholds expected) { return Pointwise(FloatNear(0.011f), expected); };
    // Goal colours weigh 35 and the others 20, 130 in all: 35 / 130 is 26.92 and 20 / 130 is
    // 15.38. Pink has nothing left to collect and is not favoured.
    EXPECT_THAT(*goalThresholds(kEven, standing, {}, 35), near({26.92, 42.30, 69.22, 84.60, 99.98}));
    // Eleven reds are too many, so red gets nothing. Blue keeps its 26.92 and the other 73.08 go
    // to the three colours without a goal, 24.36 each.
    EXPECT_THAT(*goalThresholds(kEven, standing, {11}, 35), near({0, 24.36, 51.28, 75.64, 100}));
    // With no such colour in play the share of red goes to nobody, and the sums end at 50.
    EXPECT_THAT(*goalThresholds({50, 0, 50, 0, 0}, standing, {11}, 35), near({0, 0, 50, 50, 50}));
    EXPECT_THAT(*goalThresholds({50, 0, 50, 0, 0}, standing, {11, 0, 11}, 35), near({0, 0, 0, 0, 0}));
    EXPECT_FALSE(goalThresholds(kEven, {}, {}, 35));
}

TEST_F(RefillTest, AGoalColourThatCrowdsTheBoardIsDrawnOnlyByTheLevelsWeightsWhenEveryColourHasAGoal) {
    LevelStanding standing;
    for (const GoalType goal : {GoalType::Red, GoalType::Green, GoalType::Blue, GoalType::Pink, GoalType::Yellow})
        standing.goals.push_back({goal, 5});
    // Eleven red pieces. A fifth of the draws fall above the other four shares, and a fifth of those are red.
    const auto counts = planned(5, {"v", ". r r r r r r", "r r r r r"}, standing);
    EXPECT_NEAR(counts.at(Red), 20, 13);
    // Green has a fifth of the draws by its own share, 100, and a fifth of the remaining 100,
    // which makes 120.
    EXPECT_NEAR(counts.at(Green), 120, 30);
}

TEST_F(RefillTest, TheTwoHeroesClosestToASweepAreFavoured) {
    const auto hero = [](SpriteType skill, float charge) {
        return HeroStanding{.skillPiece = skill, .hasSkill = true, .charge = charge, .coolDown = 10};
    };
    const LevelStanding standing{
        .heroes = {hero(YellowAround, 10), hero(RedShu, 9), hero(GreenHeng, 5), hero(BlueShu, 9), hero(PinkShan, 9)}};
    // Red and blue get 35 each, and the other 30 are split evenly among the remaining three
    // colours.
    EXPECT_THAT(skillThresholds(kEven, standing, 35), ElementsAre(35, 45, 80, 90, 100));
    EXPECT_THAT(skillThresholds({50, 0, 50, 0, 0}, standing, 35), ElementsAre(35, 35, 70, 70, 70));
    EXPECT_THAT(skillThresholds(kEven, {}, 35), ElementsAre(20, 40, 60, 80, 100));
}

TEST_F(RefillTest, ThePlannerHelpsOnEarlyLevelsAndThoseWhoAreBehindOrHavePaid) {
    LevelStanding standing{.stepLimit = 20, .stepsLeft = 20, .goals = {{GoalType::Red, 20}}, .colorGoalTotal = 20};
    // On level 15 only the goal weights count: red has 35 of 115, which is 152 of 500.
    EXPECT_NEAR(planned(15, gapBesideYellowPair, standing)[Red], 152, 35);
    // On course: four pieces in five complete the pair that no goal needs.
    EXPECT_NEAR(planned(16, gapBesideYellowPair, standing)[Yellow], 417, 35);
    // A quarter of the steps is left and no red has been collected, so the helpful yellow becomes
    // rare.
    standing.stepsLeft = 5;
    EXPECT_NEAR(planned(16, gapBesideYellowPair, standing)[Yellow], 67, 30);
    standing.stepsAdded = true;
    EXPECT_NEAR(planned(16, gapBesideYellowPair, standing)[Red], 233, 35);
}

TEST_F(RefillTest, AHardLevelDeniesTheGoalColourUntilItHasBeenFailedOften) {
    const LevelStanding standing{.goals = {{GoalType::Yellow, 20}}, .colorGoalTotal = 20};
    data.updateTheLevelDiffWeight(20, 100);
    settings::open();
    auto counts = planned(20, gapBesideYellowPair, standing);
    // Yellow would complete the pair, and red and blue would match a neighbour. Only the two
    // colours that help nothing are left.
    EXPECT_EQ(counts[Green] + counts[Pink], 500);
    EXPECT_EQ(DropOutMananger::getInstance().difficulty(), 100);

    settings::setInt("curPassLevel", 11);
    EXPECT_NEAR(planned(20, gapBesideYellowPair, standing)[Yellow], 30, 18);
    settings::open();
}

// The attempts and the patience come from the settings and the host, which may hold any number.
TEST_F(RefillTest, AHardLevelTriedTheMostTimesThereCanBeRelentsOnlyForAPatienceAboveNothing) {
    const LevelStanding standing{.goals = {{GoalType::Yellow, 20}}, .colorGoalTotal = 20};
    data.updateTheLevelDiffWeight(20, 100);
    settings::open();
    settings::setInt("curPassLevel", INT_MAX);
    const auto patience = [this](int attempts) {
        // The list needs an entry for each level up to the one tested, hence twenty equal numbers.
        data.updateUserData(UserDataKey::FmissionD, joinNumbers(std::vector<int>(20, attempts)));
    };
    // The difference between the most attempts and the least patience does not fit an `int`, so
    // this pair would show an overflow.
    patience(INT_MIN);
    auto counts = planned(20, gapBesideYellowPair, standing);
    EXPECT_EQ(counts[Green] + counts[Pink], 500);
    patience(1'000'000'000);
    EXPECT_GT(planned(20, gapBesideYellowPair, standing)[Yellow], 0);
    settings::open();
}

TEST_F(RefillTest, AHardLevelDoesNotCompleteAPairThatABulletHoldingItsColourHasMadeThree) {
    data.updateTheLevelDiffWeight(20, 100);
    settings::open();
    auto counts = planned(20, gapBesideRedPairAndBullet(Red), {});
    // With the bullet as a third red the group is complete already, and red is held back like the
    // green beside the gap.
    EXPECT_EQ(counts[Blue] + counts[Pink] + counts[Yellow], 500);
    counts = planned(20, gapBesideRedPairAndBullet(CommanBullet), {});
    // As a block the bullet adds nothing, so the reds are a pair again. No goal needs them, and
    // each drop completes it.
    EXPECT_EQ(counts[Red], 500);
}

} // namespace
} // namespace vork::test
