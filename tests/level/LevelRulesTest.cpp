/*
 * Checks the rules of a level on plain data: damage along the line of monsters, goals, win and
 * loss, the heroes' seats and the summary. Small builders fill the records, so a test states only
 * the values it depends on. The damage and outcome tests run tables of cases, each on a fresh
 * state. The outcome and summary tests join the parts in a LevelState, where reSet starts a level
 * with its goals, monsters and steps.
 */
#include "level/rules/LevelState.h"

#include <gmock/gmock.h>

namespace vork {
namespace {

using enum SpriteType;
using testing::ElementsAre;

// Without an immunity the monster takes damage of any colour.
LevelMonster monster(int life, std::optional<SpriteType> immunity = {}) {
    LevelMonster record;
    record.life = life;
    record.mianyi = immunity;
    return record;
}

// The tests read degree back as the attack level and reach as the attack distance, while coolDown
// is the charge that a full skill needs.
RoleSkillInfo skill(SkillNo no, SkillType type, int degree, int coolDown, int reach) {
    RoleSkillInfo info;
    info.skillNo = no;
    info.type = type;
    info.degree = degree;
    info.cd = coolDown;
    info.distance = reach;
    return info;
}

Piece piece(SpriteType type, PieceClass pieceClass = PieceClass::Bullet) {
    return {.pieceClass = pieceClass, .type = type, .cell = {}};
}

TEST(Damage, TheExcessGoesDownTheLineUntilItMeetsImmunity) {
    // The line holds 100, 100 immune to red, and 300. A green 250 beats two and takes the last 50
    // from the third, leaving 250. RedHeng counts as red: it beats the first, and the other 150
    // are lost on the second.
    const struct {
        const char* what;
        float damage;
        SpriteType color;
        std::size_t beaten;
        float lifeOfCurrent;
    } cases[] = {
        {"a scratch", 40, Green, 0, 60},
        {"exactly its life", 100, Green, 1, 100},
        {"past one unseen", 250, Green, 2, 250},
        {"stopped by immunity", 250, RedHeng, 1, 100},
        {"several colours pass immunity", 250, None, 2, 250},
        {"more than all have", 9000, Green, 3, 0},
    };
    for (const auto& blow : cases) {
        SCOPED_TRACE(blow.what);
        MonsterLine line({monster(100), monster(100, Red), monster(300)});
        EXPECT_EQ(line.setReal(blow.damage, blow.color).size(), blow.beaten);
        // There is still a current monster when all are beaten: the last one, with life 0, while
        // remaining() is 0.
        EXPECT_EQ(line.current()->life, blow.lifeOfCurrent);
        EXPECT_EQ(line.remaining(), 3 - static_cast<int>(blow.beaten));
    }
}

TEST(Damage, TheLastMonsterIsBeatenOnlyOnce) {
    MonsterLine line({monster(100)});
    EXPECT_EQ(line.setReal(100, Green).size(), 1u);
    // The beaten monster is still the current one, so a second blow meets it again and must not
    // report it twice.
    EXPECT_TRUE(line.setReal(100, Green).empty());
    EXPECT_TRUE(MonsterLine().setReal(100, Green).empty());
}

TEST(Goals, CountTheirOwnPiecesAndTheColourlessBulletAndStopAtZero) {
    GoalList goals({{GoalType::Red, 3}, {GoalType::Monster, 4}, {GoalType::Fence, 2}, {GoalType::Diamond, 1}});
    goals.updateGoal(piece(RedAround));
    goals.updateGoal(piece(Blue));
    goals.countDestroyed(Stake);
    goals.countDestroyed(Diamond);
    goals.countDestroyed(Diamond);
    goals.updateGoal(piece(Blue, PieceClass::CommanBullet));

    // Red falls from 3 to 1, by RedAround and by the CommanBullet, which counts though its type is
    // Blue. Stake counts for Fence, and the second Diamond does not take its goal below 0. The
    // monster goal is not in this list.
    EXPECT_THAT(goals.goals(), ElementsAre(LevelGoal{GoalType::Red, 1}, LevelGoal{GoalType::Fence, 1},
                                           LevelGoal{GoalType::Diamond, 0}));
    // Red has only 1 left here, so the total is not what remains to be collected.
    EXPECT_EQ(goals.colorTotal(), 3);
}

TEST(Outcome, FollowsGoalsMonstersAndSteps) {
    const LevelGoal met{GoalType::Red, 0}, open{GoalType::Red, 1}, monsters{GoalType::Monster, 1};
    // A monster goal is met when the line is beaten, whatever its own count says, and 99 damage
    // leaves one life. Without such a goal a living monster does not prevent the win. A win with
    // no steps left is not also a loss.
    const struct {
        const char* what;
        std::vector<LevelGoal> goals;
        float damage;
        int steps;
        bool win, loss;
    } cases[] = {
        {"goals open, steps left", {open}, 0, 1, false, false},
        {"goals open, no steps", {open}, 100, 0, false, true},
        {"met with the last step", {met}, 0, 0, true, false},
        {"monster goal still alive", {monsters, met}, 99, 3, false, false},
        {"monster goal alive, no steps", {monsters, met}, 99, 0, false, true},
        {"monsters beaten, another goal open", {monsters, open}, 100, 3, false, false},
        {"monsters beaten", {monsters}, 100, 3, true, false},
    };
    for (const auto& level : cases) {
        SCOPED_TRACE(level.what);
        LevelState state;
        state.reSet(level.goals, {monster(100)}, level.steps);
        state.monsters.setReal(level.damage, Green);
        EXPECT_EQ(state.isWin(), level.win);
        EXPECT_EQ(state.isLoss(), level.loss);
    }
}

TEST(Heroes, EmptySeatsHaveDefaultsAndTakeNoCharge) {
    HeroTeam team;
    team.initPerRole(*seatOf(Pink), skill(SkillNo::Two, SkillType::San, 7, 8, 9));
    // Pink's skill needs 8 and gets 6, so 2 of 8, or 25 percent, are missing. Red has no hero, and
    // its 20 must not create one.
    team.changeValue({{Pink, 6}, {Red, 20}});

    EXPECT_EQ(team.getTypeByProp(Pink), PinkShan);
    EXPECT_EQ(team.getAttackDistance(PinkHeng), 9);
    EXPECT_EQ(team.getAttackLevel(PinkAround), 7);
    EXPECT_EQ(team.active(Pink)->missingPercent(), 25);
    // With 5 more the charge would be 11 of 8, and the missing part stops at 0.
    EXPECT_EQ(team.active(Pink)->missingPercent(5), 0);

    EXPECT_EQ(team.active(Red), nullptr);
    EXPECT_EQ(team.active(CommanBullet), nullptr);
    // Colours without a hero still make a piece and have a reach of their own.
    for (const auto& [color, made, reach] :
         {std::tuple{Red, RedShu, 5}, {Blue, BlueShu, 5}, {Yellow, YellowAround, 3}, {Green, GreenShan, 0}}) {
        EXPECT_EQ(team.getTypeByProp(color), made);
        EXPECT_EQ(team.getAttackDistance(color), reach);
    }
}

TEST(Heroes, DropThePiecesOfTheSkillTableAndChangeLooksEveryFourDegrees) {
    // The colour of each piece in the table, put together with the skill's type, must lead back to
    // the same piece.
    for (const Skill& known : allSkills())
        EXPECT_EQ(toSriteType(colorOf(known.piece), known.type), known.piece);
    // The step comes after each fourth degree: 16 is still stage 4 and 17 is stage 5. Degrees
    // outside 1 to 20, here 0 and 21, fall back to stage 1.
    for (const auto& [degree, stage] : {std::pair{0, 1}, {4, 1}, {5, 2}, {16, 4}, {17, 5}, {20, 5}, {21, 1}})
        EXPECT_EQ(lookStageOf(degree), stage) << degree;
}

TEST(Summary, ListsGoalsAndSeatsInOrderAndARestartClearsTheCounts) {
    LevelState state;
    state.heroes.initPerRole(*seatOf(Green), skill(SkillNo::Three, SkillType::Area, 12, 8, 3));
    state.reSet({{GoalType::Yellow, 0}, {GoalType::Monster, 2}}, {monster(10), monster(10)}, 9);
    state.monsters.setReal(10, Green);
    state.counts.countChain(*seatOf(Red), AttackLevel::None);
    state.counts.countChain(*seatOf(Yellow), AttackLevel::Times20);
    ++state.counts.skills[*seatOf(Green)];

    // The lists of five have one place for each seat: Red is first, Green third and Yellow fifth.
    // In "goal" 1 stands for met and 0 for open, as one of the two monsters is still alive. A
    // chain at AttackLevel::None goes to "x10".
    const StringMap expected{{"step", "9"},           {"goal", "1,0"},      {"x10", "0,1,0,0,0"}, {"x12", "0,0,0,0,0"},
                             {"x15", "0,0,0,0,0"},    {"x20", "0,0,0,0,1"}, {"cd", "0,0,1,0,0"},  {"difficulty", "40"},
                             {"level", "0,0,12,0,0"}, {"type", "0,0,3,0,0"}};
    EXPECT_EQ(state.summary(40), expected);

    state.reSet({}, {}, 9);
    EXPECT_EQ(state.summary(40).at("x10"), "0,0,0,0,0");
    // The heroes keep their seats through reSet; only the counts start again.
    EXPECT_EQ(state.summary(40).at("type"), "0,0,3,0,0");
}

} // namespace
} // namespace vork
