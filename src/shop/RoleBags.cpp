/*
 * Runs three popups that give a role skill and then lead on to the RoleUp dialog. They pass their
 * data through the session: the temp role names the skill, the temp layer the node that opened the
 * bag, and the opener code the way in, so these must be set before the dialog opens. The skill is
 * either drawn at random and stored as the temp role, or is the temp role already chosen. The
 * lucky card and the locked skill keep the temp layer while they are open and put it back just
 * before the dialog.
 */
#include "shop/RoleBags.h"

#include "data/GameDataManager.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "host/ResManager.h"
#include "shell/AcManager.h"
#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"
#include "shell/ResourceNames.h"
#include "shell/ThreadUtil.h"
#include "shop/GiftBags.h"
#include "shop/OfferRules.h"
#include "tables/DataMapConfig.h"

namespace vork {
namespace {

constexpr int kRevealZ = 22;

CustomsManager& session() {
    return CustomsManager::getInstance();
}

RoleUpOpener openerCode() {
    return session().choice<RoleUpOpener>(TempDataType::RoleUpOpener);
}

void setOpenerCode(RoleUpOpener code) {
    session().updateTempData(TempDataType::RoleUpOpener, code);
}

/// Null when the temp role names none of the fifteen.
const Skill* tempSkill() {
    return findSkill(session().getTempRoleColorType(), SkillNo{session().getTempRoleSkillNum()});
}

void giveTempSkill() {
    GameDataManager::getInstance().unLockRoleSkill(session().getTempRoleColorType(),
                                                   SkillNo{session().getTempRoleSkillNum()});
}

// The draw becomes the session's temp role, so a later tempSkill() finds the same skill. When
// nothing is drawn, the old temp role stays and the result is null.
const Skill* drawTempSkill() {
    const Skill* skill = giveRandomSkill();
    if (skill)
        session().setTempRole(skill->color, static_cast<int>(skill->no));
    return skill;
}

// From the role hub the opener code becomes RoleBag and a random skill is drawn; before a level
// the temp role's own skill is unlocked and the code stays. Other openers give null, on which
// callEffect() closes the bag without turning the card.
const Skill* giveLuckySkill() {
    switch (openerCode()) {
    case RoleUpOpener::RoleHub: setOpenerCode(RoleUpOpener::RoleBag); return drawTempSkill();
    case RoleUpOpener::SkillSelect: giveTempSkill(); return tempSkill();
    default: return nullptr;
    }
}

void fillCard(Node& card, const Skill& skill) {
    card.find<ui::ImageView>("role")->setPicture(skill.gradePicture(1));
    labelSkillCard(card, skill);
}

/// The dialog refreshes the opener as it closes, if that is still there.
void openUpgradeDialog(const Weak<Node>& opener) {
    // The temp layer is set before the dialog replaces the current layer, and the user document is
    // written after the skill has been given.
    session().setTempLayer(opener.get());
    LayerManager::getInstance().replaceLayerByScene(LayerType::RoleUp);
    ResManager::getInstance().commitDataToFile(kUserDocument);
}

} // namespace

void labelSkillCard(Node& card, const Skill& skill) {
    // Ranks one and two are tested by name; any other number gets star3.png.
    const char* stars = skill.no == SkillNo::One ? "star.png" : skill.no == SkillNo::Two ? "star2.png" : "star3.png";
    card.find<ui::ImageView>("star")->setPicture(stars);
    card.find<ui::ImageView>("skill_icon")->setPicture(skill.icon());
    card.find<ui::Text>("role_name")->setText(GameDataManager::getInstance().getChineseWord(skill.name));
}

// The new player's gift

NewPlayerGiftBag::NewPlayerGiftBag() : OfferPopup(res::layout::kNewPlayerBag, Goods::NewPlayerBag) {}

void NewPlayerGiftBag::initViews() {
    session().updateTempData(TempDataType::DailyPopupsPending, false);
}

void NewPlayerGiftBag::closeDialog() {
    reportFirstGiftDeclined();
    close();
}

// The skill is drawn only now, as the bag closes. The panel fades for half a second and the hero
// then jumps for another half, so the dialog comes about a second later. Without a skill the bag
// just closes.
void NewPlayerGiftBag::closeView() {
    const Skill* skill = drawTempSkill();
    if (!skill)
        return close();
    LayerManager::getInstance().lowerOpenFlag(*this);
    setOpenerCode(RoleUpOpener::Lottery);
    panel()->runAction(act::sequence({act::fadeOut(0.5f), act::call([this, skill] { reveal(*skill); })}));
}

void NewPlayerGiftBag::reveal(const Skill& skill) {
    const Vec2 middle = size().center();
    // The hero is added to the popup and not to the panel, which has faded out by now.
    auto* hero = add<Sprite>(skill.gradePicture(1));
    hero->setLocalZ(kRevealZ);
    hero->setPosition(size().width, middle.y);
    const auto landed = [this] { LayerManager::getInstance().replaceLayerByScene(this, LayerType::RoleUp); };
    hero->runAction(act::sequence({act::jumpTo(0.5f, middle, 100, 1), act::call(landed)}));
}

// The lucky card

LuckRoleBagShop::LuckRoleBagShop() : OfferPopup(res::layout::kLuckRoleBag, Goods::LuckRoleBag) {}

void LuckRoleBagShop::initViews() {
    // Kept from the start, because the temp layer is shared and can change while the bag is open.
    opener = session().getTempLayer();
    find("skill_icon")->setVisible(false);
    addShadows(this, {"tip"}, 1);
}

void LuckRoleBagShop::closeDialog() {
    close();
    ResManager::getInstance().commitDataToFile(kUserDocument);
}

void LuckRoleBagShop::callEffect() {
    const Skill* skill = giveLuckySkill();
    if (!skill)
        return close();
    fillCard(*find("back_item"), *skill);
    turnCard();
}

void LuckRoleBagShop::turnCard() {
    const auto flip = [](Node* side, Callback edgeOn, Callback done) {
        AcManager::getInstance().exeCardFlipX(side, 0.5f, 0.4f, 1, std::move(edgeOn), std::move(done));
    };
    const auto uncover = [this] {
        find("front_item")->setVisible(false);
        find("skill_icon")->setVisible(true);
    };
    const auto finish = [this] {
        confirmButton()->setVisible(false);
        openUpgradeDialog(opener);
        close();
    };
    Node* face = find("back_item");
    flip(find("front_item"), uncover, {});
    // The face starts with no width, as a card seen edge-on, and keeps its own height.
    face->setScale(0, face->scaleY());
    flip(face, {}, finish);
}

// The locked skill

RoleUnlockBagShop::RoleUnlockBagShop() : OfferPopup(res::layout::kRoleUnlockBag, Goods::RoleUnlockBag) {}

void RoleUnlockBagShop::initViews() {
    opener = session().getTempLayer();
    addShadows(this, {"tip", "title"}, 1);
    find<ui::Text>("tip")->setText(DataMapConfig::getInstance().queryChineseWord("label_luck_tip"));

    // The local copy keeps the old code after the session's is overwritten. Coming from
    // RoleHubUnlock, the session then says RoleBag, yet the test below still matches and fills the
    // card.
    const RoleUpOpener code = openerCode();
    if (code == RoleUpOpener::RoleHubUnlock)
        setOpenerCode(RoleUpOpener::RoleBag);
    const Skill* skill = tempSkill();
    if (skill && (code == RoleUpOpener::RoleHubUnlock || code == RoleUpOpener::SkillSelect))
        fillCard(*find("back_item"), *skill);
    else
        find<ui::Text>("role_name")->setText("");
}

// The skill is given at once and only the dialog waits. The delayed call holds its own copy of the
// opener, since the bag may be gone by then.
void RoleUnlockBagShop::callEffect() {
    giveTempSkill();
    // The dialog opens on time even if the bag is closed first.
    ThreadUtil::getInstance().execDelayMethod(0.5f, [bag = Weak<Popup>(this), opener = opener] {
        openUpgradeDialog(opener);
        if (bag)
            bag->close();
    });
}

} // namespace vork
