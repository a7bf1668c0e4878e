/*
 * Shows the charge of the seated heroes' skills on dials on the game layer, and the skills
 * themselves on cards in the layout. initSkillProgress has to run once the heroes are seated, as
 * it gives the dials their pictures; after that a chain brings up the dials of its colours, and
 * showSkillInfo brings up those of all seated heroes with the cards. The cards and an attack share
 * one backdrop, so hideSkillInfo and hidePauseBg look at whether the cards are up before they
 * touch it.
 */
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
    // A part is found by the piece word of the seat's role, not by the seat's number, so the
    // layout must name its widgets to match.
    return cards.find<T>(fmt::format("{}_{}", roleOf(kSeats[seat].role).pieceWord, part));
}

} // namespace

void SkillPanel::Dial::setVisible(bool visible) const {
    rim->setVisible(visible);
    picture->setVisible(visible);
    overlay->setVisible(visible);
}

SkillPanel::SkillPanel(Node& gameLayer, Node& layout, const HeroTeam& team)
    : team(team), cards(*layout.find("roalPanel")), backdrop(*layout.find("t_bg")),
      clickArea(*onRelease(&layout, "click_layer", [this] { close(); })) {
    for (std::size_t seat = 0; seat < kSeatCount; ++seat) {
        Node* marker = partOf(cards, seat, "skill");
        marker->setVisible(false);
        // The markers lie in the layout but the dials on the game layer, so the point goes through
        // world coordinates.
        const Vec2 position = gameLayer.worldToLocal(marker->worldPosition());
        Dial& dial = dials[seat];
        dial = {gameLayer.add<Sprite>("ui/game/charge_rim.png"), gameLayer.add<ProgressTimer>(),
                gameLayer.add<ProgressTimer>()};
        for (Node* part : std::initializer_list<Node*>{dial.rim, dial.picture, dial.overlay})
            part->setPosition(position);
        dial.picture->setScale(kPieceScale);
        dial.picture->setPercentage(100);
        dial.overlay->setReversed(true);
    }
    close();
}

void SkillPanel::initSkillProgress() {
    for (std::size_t seat = 0; seat < kSeatCount; ++seat) {
        partOf(cards, seat, "panel")->setVisible(team.seats[seat].has_value());
        if (team.seats[seat]) {
            fillCard(seat);
            setSkillProgress(seat);
        }
    }
}

void SkillPanel::setSkillProgress(std::size_t seat) {
    // The seat must hold a hero: the optional is read unchecked, here as in fillCard and showDial.
    const Hero& hero = *team.seats[seat];
    const Dial& dial = dials[seat];
    dial.picture->setPicture(skillOf(roleOf(kSeats[seat].role).color, hero.skill.skillNo).icon());
    dial.overlay->setPicture(isAround(hero.skillSprite) ? "zhuanxiao_bg.png" : "zhadan_bg.png");
    // The heroes have just been added at the same depth, and the dials go in front of them.
    dial.rim->setLocalZ(depth::kChargeRim);
    dial.picture->setLocalZ(depth::kSkillPicture);
    dial.overlay->setLocalZ(depth::kChargeOverlay);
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
    // A gain of 0 shows the charge as it stands; a chain's count shows what would still be missing
    // after it.
    dials[seat].overlay->setPercentage(team.seats[seat]->missingPercent(gain));
    dials[seat].setVisible(true);
}

void SkillPanel::showSkillProgress(const std::vector<ColorHits>& hits) {
    // A colour that no seated hero has is passed over.
    for (const ColorHits& hit : hits)
        if (const auto seat = team.getHeroIndexByType(hit.color))
            showDial(*seat, hit.count);
}

void SkillPanel::showAllProgress() {
    for (std::size_t seat = 0; seat < kSeatCount; ++seat)
        if (team.seats[seat])
            showDial(seat, 0);
}

void SkillPanel::hideSkillProgress() {
    for (const Dial& dial : dials)
        dial.setVisible(false);
}

void SkillPanel::showSkillInfo() {
    showAllProgress();
    showPauseBg();
    cards.setVisible(true);
}

void SkillPanel::hideSkillInfo() {
    // Asked before the cards are hidden, since isInfoShown looks at the cards. If they are not up,
    // the backdrop belongs to an attack and stays.
    if (isInfoShown())
        setBackdropVisible(false);
    cards.setVisible(false);
    hideSkillProgress();
}

void SkillPanel::showPauseBg() {
    // With this flag set the cards can still come up, but the backdrop and its click area are left
    // as they are.
    if (!SpriteManager::getInstance().flags.isShowNewFirstHelp)
        setBackdropVisible(true);
}

void SkillPanel::hidePauseBg() {
    if (isInfoShown())
        return;
    // The board takes touches again from now on, so the fade must not catch them.
    clickArea.setVisible(false);
    // The fade leaves the opacity down, and setBackdropVisible puts it back before the next
    // showing.
    backdrop.runAction(act::sequence({act::fadeOut(0.15f), act::hide()}));
}

void SkillPanel::close() {
    hideSkillInfo();
    // hideSkillInfo leaves an attack's backdrop alone, so it is put away here as well.
    setBackdropVisible(false);
}

void SkillPanel::setBackdropVisible(bool visible) {
    // A fade still running would hide the backdrop again after it has been shown, so it is stopped
    // first.
    backdrop.stopAllActions();
    backdrop.setOpacity(255);
    backdrop.setVisible(visible);
    clickArea.setVisible(visible);
}

} // namespace vork
