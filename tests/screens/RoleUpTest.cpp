/*
 * Checks the screen of a single skill: paying for upgrades, falling back on diamonds, the shops,
 * the information page, and how the screen behaves for different openers. Tests that start in the
 * hub use `openSkill`, while the last two call `openSkillDialog` directly to choose the opener's
 * code and node. An upgrade is charged and saved at once but its animation runs on for about two
 * seconds, so the waits decide whether a check sees the running or the finished state.
 */
#include "RoleScreensTest.h"

#include "data/GameDataManager.h"
#include "engine/ui/Bars.h"
#include "screens/common/SkillDialog.h"

namespace vork {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using enum LayerType;

class RoleUpTest : public test::RoleScreensTest {
protected:
    // `slot` is a number word that names both the skill of `role_one` and its place on the green
    // page. The skill is always made active, even if `saved` says otherwise.
    void openSkill(const std::string& slot, StringMap saved) {
        saved["role_one_skill_" + slot] = "1";
        openHub(std::move(saved));
        tapAndWait("green_page/role_" + slot + "_item_bg");
    }
};

TEST_F(RoleUpTest, ASkillClimbsToTheLastDegreeAtTheListedPrices) {
    openSkill("one", {{"xiancao", "200000"}, {"xianguo", "20000"}});
    GameDataManager& data = GameDataManager::getInstance();
    // Expected bar percentages at a few degrees. The steps are uneven: 1 to 5 adds 5 a degree,
    // while 5 to 19 adds 4.
    const std::map<int, float> barMarks = {{1, 16}, {5, 36}, {10, 56}, {15, 76}, {19, 92}};
    const auto& bar = dynamic_cast<ui::Slider&>(game->node("degree_progress"));

    for (int degree = 1; degree < kMaxDegree; ++degree) {
        SCOPED_TRACE(degree);
        const UpgradePrice price = data.queryUpGradeCondition(SkillNo::One, degree);
        EXPECT_EQ(game->text("upPage/xiancao_num"), std::to_string(price.xiancao));
        // The third picture stays grey through degree 9 and is lit from degree 10 on.
        EXPECT_EQ(game->picture("role_degree3_icon"),
                  degree < 10 ? "green_one_degree3_no.png" : "green_one_degree3_ok.png");
        if (barMarks.contains(degree)) {
            EXPECT_EQ(bar.percent(), barMarks.at(degree));
        }
        tapAndWait("upPage/upgrade");
        EXPECT_EQ(savedValue("role_one_skill_one_degree"), std::to_string(degree + 1));
        // The new degree is already saved, but the button stays blocked until the animation ends,
        // so the loop waits before it taps again.
        EXPECT_FALSE(game->canTap("upPage/upgrade"));
        game->wait(1.9);
    }

    // The 200000 red and 20000 white roses have paid for the whole climb, 185270 and 11155 in
    // total, and the diamonds are untouched.
    EXPECT_THAT(purse(), ElementsAre("14730", "8845", "50"));
    EXPECT_EQ(savedValue("role_one_skill_one_power"), "625");
    EXPECT_EQ(game->text("attack"), "625");
    EXPECT_TRUE(game->isShown("max_tip"));
    EXPECT_FALSE(game->isShown("upPage/upgrade") || game->isShown("zuan_num") ||
                 game->isShown("degree_progress/arrow"));
    // Repeated upgrades must replace the animation node instead of piling up new ones.
    EXPECT_EQ(std::ranges::count(game->node("cntRoot").children(), "role_anim", &Node::name), 1);
}

TEST_F(RoleUpTest, DiamondsMakeUpForMissingRosesAndEverythingIsReported) {
    // The price is 200 red roses and 10 white ones.
    openSkill("two", {{"xiancao", "250"}, {"xianguo", "4"}, {"diamond", "6"}});
    // 4 of the 10 white roses are there, so 6 diamonds fill the gap, exactly what the purse holds.
    EXPECT_TRUE(game->isShown("zuan_num"));
    EXPECT_EQ(game->text("zuan_num"), "6");

    game->takeCalls();
    tapAndWait("upPage/upgrade", 0.1);
    // Closing during the animation must lose neither the upgrade nor its reports.
    tapAndWait("close", 3);
    EXPECT_THAT(purse(), ElementsAre("50", "0", "0"));
    EXPECT_EQ(savedValue("role_one_skill_two_degree"), "2");
    const std::vector<drive::Call> calls = game->takeCalls();
    // The last two fields are the amount spent and what is left, such as 200 red roses out of 250
    // leaving 50.
    EXPECT_THAT(calls, ::testing::IsSupersetOf<drive::Call>({{"coinLost", "ShengJi", "ZuanShi", "6", "0"},
                                                             {"coinLost", "ShengJi", "XianCao", "200", "50"},
                                                             {"coinLost", "ShengJi", "XianGuo", "4", "0"},
                                                             {"playEffect", "sound/role_up.mp3"}}));
    EXPECT_THAT(calls, Contains(ElementsAre("event", "ROLE_UP_GRADE", HasSubstr("Role_Green_Two_2_9"))));
}

TEST_F(RoleUpTest, OneDiamondShortOpensAShopAndSpendsNothing) {
    // Both upgrades need 10 white roses and the purse has none, so 9 diamonds fall one short. The
    // skill decides which shop opens, and the red roses must stay whole although they would
    // suffice.
    for (const auto& [slot, shop] : {std::pair{"one", ChangSaleBag}, std::pair{"two", DiamondShop}}) {
        openSkill(slot, {{"xiancao", "9000"}, {"xianguo", "0"}, {"diamond", "9"}, {"role_one_skill_one_degree", "5"}});
        tapAndWait("upPage/upgrade");
        EXPECT_THAT(game->popups(), ElementsAre(RoleHub, RoleUp, shop));
        EXPECT_THAT(purse(), ElementsAre("9000", "0", "9"));
        EXPECT_EQ(session().getCurrentPaySource(), PaySourceType::RoleUpgrade);
    }
}

TEST_F(RoleUpTest, TheSecondPageTellsOfTheSkill) {
    openSkill("two", {{"role_one_skill_two_degree", "7"}});
    EXPECT_FALSE(game->isShown("assure_btn"));
    game->swipe({400, 350}, {100, 350});
    game->wait(0.4);
    EXPECT_EQ(game->picture("page_dot2"), "ri_dot_click.png");
    EXPECT_EQ(game->text("skill_desc"), "Turns up to 12 nearby pieces green");
    EXPECT_EQ(game->picture("infoPage/skill_icon"), "green_around_normal.png");
    EXPECT_EQ(game->picture("infoPage/role_icon"), "green_two_degree5_ok.png");
}

TEST_F(RoleUpTest, EveryWonSkillIsOnlyPresentedAlsoWhileTheGuideRuns) {
    startWith({});
    // With this flag set the guide could start on the screen, which must not happen when a skill
    // has just been won.
    session().updateTempData(TempDataType::UpgradeGuideRunning, true);
    for (const Skill& skill : allSkills()) {
        openSkillDialog(skill.color, skill.no, RoleUpOpener::Lottery, nullptr);
        game->wait(0.5);
        EXPECT_EQ(game->find("spotlight"), nullptr);
        EXPECT_FALSE(game->canTap("upPage/upgrade") || game->canTap("headerRoot/close"));
        game->tap("assure_btn");
        ASSERT_THAT(game->popups(), IsEmpty());
    }
}

TEST_F(RoleUpTest, OnlyALivingOpenerOfTheRightKindIsCalledBack) {
    // Stands in for a screen that shows skill pages and records the order in which it is called
    // back.
    struct Opener : Node, SkillPages {
        void initPageRoleImg(RoleColorType color) override {
            calls.push_back("img " + std::string(roleOf(color).word));
        }
        void initNewPageView(RoleColorType) override { calls.push_back("pages"); }
        std::vector<std::string> calls;
    };
    startWith({});
    const Ref<Opener> opener = SceneManager::getInstance().getCurScene()->add<Opener>();
    const auto visit = [&](RoleUpOpener code) {
        openSkillDialog(RoleColorType::Purple, SkillNo::Two, code, opener);
        game->wait(0.5);
        game->tap("assure_btn");
    };

    visit(RoleUpOpener::RoleBag);
    visit(RoleUpOpener::SkillSelect);
    // `opener` still holds the object after this, so it is being out of the scene that has to stop
    // the third call.
    opener->removeFromParent();
    visit(RoleUpOpener::SkillSelect);
    // Of the three visits the second alone reports back: the first has another code, and the third
    // comes after the removal.
    EXPECT_THAT(opener->calls, ElementsAre("img purple", "pages"));
}

} // namespace
} // namespace vork
