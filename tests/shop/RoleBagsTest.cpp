/*
 * Tests the bags that bring a skill: the welcome gift, the lucky card, the unlocking bag and the
 * pin-up that raises a degree. The fixture first arranges which skills the player owns, so that a
 * random draw has one possible outcome. Taking a skill should close the bag and leave the skill
 * dialog, and the blackboard then holds colour, slot, opener code and opener layer. Several checks
 * read the save straight after the tap, since a gift must not depend on the animation that
 * follows.
 */
#include "screens/common/SkillDialog.h"
#include "shop/ShopFixture.h"

namespace vork {
namespace {

using enum RoleColorType;
using testing::ElementsAre;
using testing::IsEmpty;

class RoleBags : public test::ShopTest {
protected:
    /// Every first skill but that colour's.
    static void ownFirstSkillsBut(RoleColorType missing) {
        for (const Role& role : kRoles)
            if (role.color != missing)
                data().unLockRoleSkill(role.color, SkillNo::One);
    }

    void expectDialogOn(RoleColorType color, int skill, RoleUpOpener code) const {
        // `ElementsAre` wants this dialog and nothing else, so the bag must have closed by now.
        EXPECT_THAT(game->popups(), ElementsAre(LayerType::RoleUp));
        EXPECT_EQ(session().getTempRoleColorType(), color);
        EXPECT_EQ(session().getTempRoleSkillNum(), skill);
        EXPECT_EQ(session().choice<RoleUpOpener>(TempDataType::RoleUpOpener), code);
    }

    void openPinUpBag(int degree) {
        startInEmptyHall({{"passLevel", "14"}, {"history_green_role_skill", "1"}});
        // Makes the choice held in the save the current one, which is later read back with
        // `getCurrentRoleSkillInfoByColor`.
        data().updateCurrentGameSkillInfo(data().historySkillChoice());
        data().setNumber(UserDataKey::RoleOneSkillOneDegree, degree);
        open(LayerType::PinUpBag);
    }
};

TEST_F(RoleBags, TheWelcomeGiftBringsOneMissingSkill) {
    startInEmptyHall();
    ownFirstSkillsBut(Purple);
    open(LayerType::NewPlayerBag);
    game->tap("assure_btn");
    tapAgain("assure_btn");
    // Read before the wait: the skill must be on the disk before its dialog appears.
    EXPECT_EQ(savedValue("role_four_skill_one"), "1");
    game->wait(1.2);
    // More than five would mean that the second tap, or the bag itself, had unlocked something
    // else as well.
    EXPECT_EQ(data().queryTheNumOfSkills(), 5);
    expectDialogOn(Purple, 1, RoleUpOpener::Lottery);
}

TEST_F(RoleBags, TheLuckyCardDrawsForTheHubAndKeepsItsWordBeforeALevel) {
    // Opened for the hub, the card ignores the blue skill handed over and draws the missing red
    // one, and the code becomes `RoleBag`. Opened for `SkillSelect`, it gives that blue skill and
    // leaves the code alone.
    const std::tuple<RoleUpOpener, RoleUpOpener, RoleColorType, int> cases[] = {
        {RoleUpOpener::RoleHub, RoleUpOpener::RoleBag, Red, 1},
        {RoleUpOpener::SkillSelect, RoleUpOpener::SkillSelect, Blue, 2}};
    for (const auto& [code, codeAfter, color, slot] : cases) {
        startInEmptyHall();
        ownFirstSkillsBut(Red);
        const Ref<Node> opener = make<Node>();
        handOverSkill(Blue, SkillNo::Two, code, opener);
        open(LayerType::LuckRoleBag);
        // Clears the opener from the blackboard while the bag is open. The last check of the round
        // expects it back, so the bag has to have kept it.
        session().setTempLayer(nullptr);
        game->tap("assure_btn");
        EXPECT_FALSE(game->isShown("skill_icon"));

        // At 0.8 seconds the card has turned but the bag is still there to look at; 0.3 seconds
        // later the dialog has replaced it.
        game->wait(0.8);
        const Skill& skill = skillOf(color, SkillNo{slot});
        EXPECT_EQ(game->picture("back_item/role"), skill.gradePicture(1));
        EXPECT_TRUE(game->isShown("skill_icon") && !game->isShown("front_item"));
        EXPECT_TRUE(data().flag(skill.activeKey()));
        game->wait(0.3);
        expectDialogOn(color, slot, codeAfter);
        EXPECT_EQ(session().getTempLayer(), opener.get());
    }
}

TEST_F(RoleBags, WithNoSkillLeftToDrawTheOtherGoodsStillArrive) {
    for (const LayerType bag : {LayerType::NewPlayerBag, LayerType::LuckRoleBag}) {
        startInEmptyHall();
        for (const Skill& skill : allSkills())
            data().setFlag(skill.activeKey(), true);
        // With this code the lucky card draws, and here it finds nothing to draw.
        session().updateTempData(TempDataType::RoleUpOpener, RoleUpOpener::RoleHub);
        open(bag);
        game->tap("assure_btn");
        game->wait(1.5);
        EXPECT_EQ(gains().size(), 2u);
        EXPECT_THAT(game->popups(), IsEmpty());
    }
}

TEST_F(RoleBags, UnlockingOutlivesBothTheBagAndItsOpener) {
    startInEmptyHall();
    Ref<Node> opener = make<Node>();
    handOverSkill(Purple, SkillNo::Two, RoleUpOpener::RoleHubUnlock, opener);
    open(LayerType::RoleUnlockBag);
    EXPECT_EQ(game->picture("back_item/role"), "purple_two_degree1_ok.png");
    EXPECT_EQ(game->picture("star"), "star2.png");
    EXPECT_EQ(game->picture("skill_icon"), "pink_shan_normal.png");

    game->tap("assure_btn");
    game->tap("close");
    // Lets go of the opener before the dialog comes up. The blackboard must then hold null and no
    // pointer to a layer that has gone.
    opener = nullptr;
    game->wait(1.2);
    expectDialogOn(Purple, 2, RoleUpOpener::RoleBag);
    EXPECT_EQ(session().getTempLayer(), nullptr);
    // "1", "0" and "1" joined: the role and its second skill are unlocked, the first skill is not.
    EXPECT_EQ(savedValue("role_four") + savedValue("role_four_skill_one") + savedValue("role_four_skill_two"), "101");
}

TEST_F(RoleBags, ThePinUpRaisesTheSkillAsShownThoughTappedTwiceOrClosed) {
    for (const char* secondTap : {"assure_btn", "close"}) {
        openPinUpBag(15);
        EXPECT_EQ(game->picture("role_after"), "green_one_degree5_ok.png");
        EXPECT_EQ(game->text("data_after_degree"), "20");
        // Kept now, because the page may be gone by the time the saved power is compared.
        const std::string power = game->text("data_after_power");
        game->tap("assure_btn");
        tapAgain(secondTap);
        // From 15 the page promises 20; a second tap that counted would save more.
        EXPECT_EQ(savedValue("role_one_skill_one_degree"), "20");
        EXPECT_EQ(savedValue("role_one_skill_one_power"), power);
        EXPECT_EQ(data().getCurrentRoleSkillInfoByColor(Green)->degree, 20);
        game->wait(3.4);
        EXPECT_FALSE(session().flag(TempDataType::PinUpBagOpen));
    }
}

TEST_F(RoleBags, ThePinUpCopesWithDegreesAtEitherEnd) {
    // At 16 no page opens and the flag must not stay up, while 15 still opens one in the test
    // above.
    openPinUpBag(16);
    EXPECT_THAT(game->popups(), IsEmpty());
    EXPECT_FALSE(session().flag(TempDataType::PinUpBagOpen));

    openPinUpBag(0);
    EXPECT_EQ(game->text("data_power_tip"), "x0+");
    game->tap("close");
    EXPECT_EQ(number("role_one_skill_one_degree"), 0);
}

} // namespace
} // namespace vork
