#include "level/view/SkillPanel.h"

#include "board/SpriteManager.h"
#include "level/view/Depth.h"
#include "screens/common/Widgets.h"
#include "shell/CommanUtil.h"

#include <fmt/core.h>

namespace vork {

namespace {

template <class T = Node>
T* partOf(Node& cards, std::size_t seat, std::string_view part) {
    return cards.find<T>(fmt::format("{}_{}", roleOf(kSeats[seat].role).pieceWord, part));
}

ProgressTimer* addTimer(Node& layer, Vec2 position, int z) {
    auto* timer = layer.add<ProgressTimer>();
    timer->setPosition(position);
    timer->setLocalZ(z);
    return timer;
}

} // namespace

SkillPanel::SkillPanel(Node& gameLayer, Node& layout, const HeroTeam& team)
    : team(team), cards(*layout.find("roalPanel")), backdrop(*layout.find("t_bg")),
      clickArea(*onRelease(&layout, "click_layer", [this] { close(); })) {
    for (std::size_t seat = 0; seat < kSeatCount; ++seat) {
        Node* marker = partOf(cards, seat, "skill");
        marker->setVisible(false);
        const Vec2 position = gameLayer.worldToLocal(marker->worldPosition());
        Dial& dial = dials[seat];
        dial = {addTimer(gameLayer, position, depth::kSkillPicture), addTimer(gameLayer, position, depth::kChargeOverlay)};
        dial.picture->setScale(kPieceScale);
        dial.picture->setPercentage(100);
        dial.overlay->setReversed(true);
    }
    close();
}

void SkillPanel::initSkillProgress() {
    for (std::size_t seat = 0; seat < kSeatCount; ++seat) {
        const auto& hero = team.seats[seat];
        partOf(cards, seat, "panel")->setVisible(hero.has_value());
        if (!hero)
            continue;
        fillCard(seat);
        dials[seat].picture->setPicture(skillOf(roleOf(kSeats[seat].role).color, hero->skill.skillNo).icon());
        dials[seat].overlay->setPicture(isAround(hero->skillSprite) ? "zhuanxiao_bg.png" : "zhadan_bg.png");
        // The heroes have just been added at the same depth, and the dials go in front of them.
        dials[seat].picture->setLocalZ(depth::kSkillPicture);
    }
}

void SkillPanel::fillCard(std::size_t seat) {
    const RoleSkillInfo& skill = team.seats[seat]->skill;
    auto* name = partOf<ui::Text>(cards, seat, "name_1");
    auto* attack = partOf<ui::Text>(cards, seat, "attack_fnt_1");
    partOf<ui::Text>(cards, seat, "level_fnt_1")->setNumber(skill.degree);
    name->setText(skill.name);
    attack->setNumber(skill.power);
    CommanUtil::setTTFShade(name);
    CommanUtil::setTTFShade(attack);
}

void SkillPanel::showDial(std::size_t seat, int gain) {
    dials[seat].overlay->setPercentage(team.seats[seat]->missingPercent(gain));
    dials[seat].overlay->setVisible(true);
    dials[seat].picture->setVisible(true);
}

void SkillPanel::showSkillProgress(const std::vector<ColorHits>& hits) {
    for (const ColorHits& hit : hits)
        if (team.active(hit.color))
            showDial(*seatOf(hit.color), hit.count);
}

void SkillPanel::showSkillInfo() {
    for (std::size_t seat = 0; seat < kSeatCount; ++seat)
        if (team.seats[seat])
            showDial(seat, 0);
    showPauseBg();
    cards.setVisible(true);
}

void SkillPanel::hideSkillInfo() {
    if (isInfoShown())
        setBackdropVisible(false);
    cards.setVisible(false);
    for (const Dial& dial : dials) {
        dial.overlay->setVisible(false);
        dial.picture->setVisible(false);
    }
}

void SkillPanel::showPauseBg() {
    if (!SpriteManager::getInstance().flags.isShowNewFirstHelp)
        setBackdropVisible(true);
}

void SkillPanel::hidePauseBg() {
    if (isInfoShown())
        return;
    // The board takes touches again from now on, so the fade must not catch them.
    clickArea.setVisible(false);
    backdrop.runAction(act::sequence({act::fadeOut(0.15f), act::hide()}));
}

void SkillPanel::close() {
    hideSkillInfo();
    setBackdropVisible(false);
}

void SkillPanel::setBackdropVisible(bool visible) {
    backdrop.stopAllActions();
    backdrop.setOpacity(255);
    backdrop.setVisible(visible);
    clickArea.setVisible(visible);
}

} // namespace vork
