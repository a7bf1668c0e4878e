/*
 * Dresses a prize card from an award that holds a currency prize, a skill or neither. A table
 * gives hero pictures their scale and offset by role and slot, and awards without a skill share
 * one pose. Only the scale is applied here; the caller asks for the offset and places the picture
 * itself.
 */
#include "screens/common/PrizeCard.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace vork {
namespace {

struct Pose {
    float scale;
    Vec2 offset;
};

constexpr Pose kAmountPose = {0.4f, {0, 0}};

/// By role and slot.
constexpr Pose kSkillPoses[kRoles.size()][kSkillNos.size()] = {
    {{1.3f, {0, 0}}, {1.3f, {0, 60}}, {1.3f, {0, 60}}},   // green
    {{1.5f, {10, 20}}, {1.5f, {0, 30}}, {1.5f, {0, 30}}}, // yellow
    {{1.5f, {10, 5}}, {1.5f, {0, 30}}, {1.5f, {0, 10}}},  // blue
    {{1.5f, {0, 20}}, {1.5f, {0, 40}}, {1.5f, {0, 15}}},  // purple
    {{1.5f, {0, 20}}, {1.5f, {0, 30}}, {1.3f, {0, 25}}},  // red
};

const Pose& poseOf(const LotteryAward& award) {
    const Skill* skill = award.skill();
    // The row is the role's index in `kRoles`, found by pointer distance, so `role()` has to refer
    // to an element of that array and not to a copy. Slots count from 1: the third role's skill 2
    // reads row 2, column 1, which is scale 1.5 and offset (0, 30).
    return skill ? kSkillPoses[&skill->role() - kRoles.data()][static_cast<int>(skill->no) - 1] : kAmountPose;
}

} // namespace

void showPrizeOnCard(Node& card, const LotteryAward& award) {
    const CurrencyPrize* prize = award.currency();
    const Skill* skill = award.skill();

    auto* icon = card.find<ui::ImageView>("item_icon");
    icon->setVisible(prize || skill);
    icon->setScale(poseOf(award).scale);
    if (prize)
        icon->setPicture(award.surpriseFlag ? prize->surpriseIcon : prize->itemPicture);
    else if (skill)
        icon->setPicture(skill->gradePicture(1));

    auto* amount = card.find<ui::Text>("item_num");
    amount->setVisible(!skill);
    amount->setNumber(award.awardNum);
    card.find("flag")->setVisible(award.surpriseFlag);
}

Vec2 prizeOffset(const LotteryAward& award) {
    return poseOf(award).offset;
}

} // namespace vork
