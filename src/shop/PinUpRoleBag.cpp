/*
 * Offers one skill's next grade and celebrates when it is taken. `prepare` picks the skill and
 * works out both stages, and the later steps dereference `skill`, so they need it to have
 * succeeded. Taking the bag arrives in `closeView`, which raises the skill and then starts a
 * chain: the panel fades, the hero leaps, the texts rise and the popup closes. `before` and
 * `after` keep the figures from `prepare`, so the texts can still tell the gain after the raise.
 */
#include "shop/PinUpRoleBag.h"

#include "data/FormatText.h"
#include "data/GameDataManager.h"
#include "engine/ui/ImageView.h"
#include "level/PassManager.h"
#include "roles/SkillUpgrade.h"
#include "screens/common/RisingText.h"
#include "shell/CustomsManager.h"
#include "shell/ResourceNames.h"
#include "shell/ThreadUtil.h"
#include "shop/OfferRules.h"
#include "shop/RoleBags.h"
#include "tables/DataMapConfig.h"

namespace vork {
namespace {

constexpr Color kCaptionShadow{254, 192, 63};
constexpr Vec2 kThinShadow{0.5f, -0.5f};
constexpr int kFigureZ = 22;

std::string word(const std::string& key) {
    return DataMapConfig::getInstance().queryChineseWord(key);
}

} // namespace

PinUpRoleBag::PinUpRoleBag() : OfferPopup(res::layout::kPinUpBag, Goods::PinUpBag) {}

bool PinUpRoleBag::prepare() {
    reChooseRoleToUp();
    if (!skill)
        return false;
    before = stageAt(GameDataManager::getInstance().number(skill->degreeKey()));
    // A degree of 12 is shown beside 17. The choice has already left out skills without room for
    // these five degrees.
    after = stageAt(before.degree + kDegreesPerGrade);
    return true;
}

void PinUpRoleBag::reChooseRoleToUp() {
    skill = chooseSkillToRaise(currentTeam(), PassManager::getInstance().getNotGoal());
}

// Works for any degree, not just the stored one, so the result can be shown before the skill is
// raised. `skill` must be set.
PinUpRoleBag::Stage PinUpRoleBag::stageAt(int degree) const {
    return {.degree = degree,
            .grade = gradeOfDegree(degree),
            .power = GameDataManager::getInstance().queryRoleSkillPower(skill->color, skill->no, degree),
            .reach =
                CustomsManager::getInstance().querySkillAreaNum(skill->color, static_cast<int>(skill->no), degree)};
}

void PinUpRoleBag::initViews() {
    addShadows(this, {"title", "data_power_tip", "data_degree_tip"}, 1);
    for (const char* name : {"role_name", "skill_desc"})
        find<ui::Text>(name)->setShadow(kWhite, kThinShadow);
    for (const char* name : {"label_pin", "label_degree", "label_power", "label_area"})
        find<ui::Text>(name)->setShadow(kCaptionShadow, kThinShadow);

    labelSkillCard(*this, *skill);
    find<ui::Text>("skill_desc")
        ->setText(
            CustomsManager::getInstance().queryRoleSkillDesc(skill->color, static_cast<int>(skill->no), before.degree));
    showStage("before", before);
    showStage("after", after);
    // Whole-number division: 300 against 120 gives 2. A power of zero gives 0 instead of a
    // division by zero.
    const int factor = before.power == 0 ? 0 : after.power / before.power;
    find<ui::Text>("data_power_tip")->setText(formatText(word("label_pin_power"), factor));
}

void PinUpRoleBag::showStage(const std::string& side, const Stage& stage) {
    // Joins the side and the figure into a node name: "before" and "pin" find "data_before_pin".
    const auto figure = [&](const char* name) { return find<ui::Text>("data_" + side + "_" + name); };
    find<ui::ImageView>("role_" + side)->setPicture(skill->gradePicture(stage.grade));
    figure("pin")->setNumber(stage.grade);
    figure("degree")->setNumber(stage.degree);
    figure("power")->setNumber(stage.power);
    figure("area")->setText(formatText(word("label_pin_area"), stage.reach));
}

void PinUpRoleBag::closeView() {
    // The raise doesn't wait for the animation, so it is done before PayManager saves the
    // document.
    raiseSkill(*skill, kDegreesPerGrade);
    updateCurrentRoomSkillInfo();
    // Only the panel fades, because the hero and the texts are added to the popup itself.
    panel()->runAction(act::sequence({act::fadeOut(0.5f), act::call([this] { showBuyEffect(); })}));
}

void PinUpRoleBag::showBuyEffect() {
    const Ref<Armature> hero = PassManager::getRoleAnim(skill->color, static_cast<int>(skill->no), before.grade);
    // Held by the head, so that the cheer rises above the hero and not behind it.
    hero->setAnchor({0.5f, 1});
    // The faded panel is still in place, so its picture can be found for the starting point. A
    // world position fits a child of the popup only while the popup itself is neither shifted nor
    // scaled.
    hero->setPosition(find("role_before")->worldPosition());
    addChild(hero, kFigureZ);
    const Action leap = act::spawn({act::jumpTo(0.5f, size().center(), 100, 1), act::scaleBy(0.5f, 1.5f)});
    hero->runAction(act::sequence({leap, act::call([this] { showFloatWordEffect(); })}));
}

void PinUpRoleBag::showFloatWordEffect() {
    // The sound captures nothing from the popup, so it doesn't depend on the popup still being
    // open.
    ThreadUtil::getInstance().execDelayMethod(0.5f, [] { AudioPlayer::getInstance().playSound(SoundType::RoleUp); });
    showRisingTexts(this, size().center(),
                    {{word("up_degree_success"), 0},
                     {formatText(word("label_pin_power_tip"), after.power - before.power), 0.8f},
                     {formatText(word("label_pin_area_tip"), after.reach - before.reach), 1.2f}},
                    [this] { close(); });
}

} // namespace vork
