/*
 * Drives the life bars, the damage figure, the immunity icon and the multiplier, all of them
 * widgets found once in the layout. `show` picks the bar and sets both fills; `updateInfo` then
 * moves only the front one, so the gap between the two is the damage of the chain.
 * `showProPersent` closes that gap by bringing both to the monster's life. The panel keeps no life
 * of its own but reads it from the monster passed in.
 */
#include "level/view/LifePanel.h"

#include "engine/ui/Text.h"
#include "level/rules/Hero.h"
#include "shell/AcManager.h"
#include "shell/CommanUtil.h"

#include <cmath>
#include <fmt/core.h>

namespace vork {

namespace {

// The limit belongs to the big bar: 9999 uses the small one and 10000 the big one.
constexpr float kBigBarLife = 10000;
constexpr float kImmunityScale = 0.46f;

constexpr std::pair<AttackLevel, const char*> kDamageTexts[] = {
    {AttackLevel::None, "attack_value_alert_n"},
    {AttackLevel::Times12, "attack_value_alert_1_n"},
    {AttackLevel::Times15, "attack_value_alert_2_n"},
    {AttackLevel::Times20, "attack_value_alert_3_n"},
};

// The margin is read and written back whole so that the other three sides keep their values.
void setTopMargin(ui::Widget& widget, float top) {
    Insets margin = widget.margin();
    margin.top = top;
    widget.setMargin(margin);
}

} // namespace

LifePanel::LifePanel(Node& layout)
    : smallBar{layout.find<ui::Widget>("small_pro"), layout.find<ui::Slider>("progress"),
               layout.find<ui::Slider>("progress_sec")},
      bigBar{layout.find<ui::Widget>("big_pro"), layout.find<ui::Slider>("big_progress"),
             layout.find<ui::Slider>("big_progress_sec")},
      attackPanel(*layout.find<ui::Widget>("enemylife_panel")), immunityIcon(*layout.find<ui::ImageView>("mianyiIcon")),
      multiplier(*layout.find<ui::ImageView>("attack_bei")) {
    for (const auto& [level, name] : kDamageTexts)
        CommanUtil::setTTFShade(attackPanel.find<ui::Text>(name));
}

const LifePanel::Bar& LifePanel::barOf(const Enemy& monster) const {
    // It goes by the maximum and not by the life left, so a wounded monster does not switch bars.
    return monster.maxLife() >= kBigBarLife ? bigBar : smallBar;
}

void LifePanel::setNodePostion(float top) {
    // For a top of 100 the damage panel gets 84, both bars 100 and the icon 88.
    setTopMargin(attackPanel, top - 16);
    setTopMargin(*smallBar.frame, top);
    setTopMargin(*bigBar.frame, top);
    setTopMargin(immunityIcon, top - 12);
}

void LifePanel::show(const Enemy& monster) {
    for (const Bar* bar : {&smallBar, &bigBar})
        bar->frame->setVisible(bar == &barOf(monster));
    showProPersent(monster);
    // A monster without an immunity is looked up as `SpriteType::None`; a type that has no seat
    // hides the icon.
    if (const auto seat = seatOf(monster.record.mianyi.value_or(SpriteType::None)))
        showMianyi(roleOf(kSeats[*seat].role).pieceWord);
    else
        hideMianyi();
}

void LifePanel::showMianyi(std::string_view colorWord) {
    immunityIcon.setPicture(fmt::format("ui/game/mianyi_{}.png", colorWord));
    immunityIcon.setVisible(true);
}

// The multiplier is not part of this; `hideAttackBei` takes it down.
void LifePanel::hide() {
    smallBar.frame->setVisible(false);
    bigBar.frame->setVisible(false);
    hideMianyi();
    hideAlert();
}

void LifePanel::updateInfo(const Enemy& monster, float damage, AttackLevel level) {
    // Rounding down means that a remainder under one per cent shows as an empty bar.
    barOf(monster).front->setPercent(std::floor(monster.lifePercent(damage)));
    attackPanel.setVisible(true);
    attackPanel.stopAllActions();
    // Each call starts again from 0.8 and grows by the factor 1.3 to 1.04. Without the reset, the
    // relative scaling would pile up over a chain.
    attackPanel.setScale(0.8f);
    attackPanel.runAction(act::scaleBy(0.15f, 1.3f));
    for (const auto& [textLevel, name] : kDamageTexts) {
        auto* text = attackPanel.find<ui::Text>(name);
        // Exactly the text of the current level is shown; the other three are hidden, as the level
        // may have changed since the last call.
        text->setVisible(textLevel == level);
        if (textLevel == level)
            // Not as int: with absurd powers from a damaged save, a blow can be past what an int holds.
            text->setText(fmt::format("{:.0f}/{:.0f}", std::trunc(damage), std::trunc(monster.life)));
    }
}

void LifePanel::showProPersent(const Enemy& monster) {
    const Bar& bar = barOf(monster);
    bar.front->setPercent(std::floor(monster.lifePercent()));
    bar.back->setPercent(bar.front->percent());
}

void LifePanel::pulseMianyi() {
    // The icon jumps to full size, shrinks to 0.55 and then snaps to its resting scale of 0.46.
    // Stopping the old pulse first keeps two from running together.
    immunityIcon.stopAllActions();
    immunityIcon.setScale(1);
    immunityIcon.runAction(act::sequence({act::scaleBy(0.13f, 0.55f), act::scaleTo(0, kImmunityScale)}));
}

void LifePanel::showAttackBei(AttackLevel level) {
    constexpr std::array kPictures{"ui/game/attack_bei_12.png", "ui/game/attack_bei_15.png",
                                   "ui/game/attack_bei_20.png"};
    // Ends the pulsing begun by an earlier call and restores the scale, so that pulses do not
    // stack.
    hideAttackBei();
    // The level is the index into the pictures, with `Times12` at 0. `None` has no picture and
    // must not be used as one.
    if (level != AttackLevel::None)
        multiplier.setPicture(kPictures[static_cast<std::size_t>(level)]);
    multiplier.setVisible(true);
    AcManager::getInstance().exeScaleUpAndDown(&multiplier, 1.1f, 1.0f);
}

void LifePanel::hideAttackBei() {
    multiplier.stopAllActions();
    multiplier.setScale(1);
    multiplier.setVisible(false);
}

} // namespace vork
