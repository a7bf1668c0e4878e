/*
 * Shows the goals in three fixed slots, matching goal to slot by position. `showPassInfo` sets the
 * icons and comes first; `dynamicChange` touches only counts and ticks, so it needs the goals in
 * the same order.
 */
#include "level/view/GoalPanel.h"

#include "level/rules/Goals.h"
#include "shell/CommanUtil.h"

#include <fmt/core.h>

namespace vork {

std::size_t GoalPanel::slotsFor(const std::vector<LevelGoal>& goals) const {
    if (goals.size() <= slots.size())
        return goals.size();
    // Four goals led by the monsters use one slot, and four without them use none. An empty list
    // has returned above, so `front` has an element to read.
    return goals.front().type == GoalType::Monster ? 1 : 0;
}

GoalPanel::GoalPanel(Node& layout) {
    constexpr std::array kTicks{"first_ok", "sencond_ok", "three_ok"};
    Node* panel = layout.find("gameGoal");
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i] = {panel->find<ui::ImageView>(fmt::format("icon{}", i + 1)),
                    panel->find<ui::Text>(fmt::format("iconTxt_fnt_{}_1", i + 1)), panel->find(kTicks[i])};
        CommanUtil::setTTFShade(slots[i].count);
    }
}

void GoalPanel::showPassInfo(const std::vector<LevelGoal>& goals) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const bool used = i < slotsFor(goals);
        slots[i].icon->setVisible(used);
        slots[i].count->setVisible(used);
        slots[i].tick->setVisible(false);
        if (used) {
            slots[i].icon->setPicture(getIconNameByType(goals[i].type));
            slots[i].count->setNumber(goals[i].num);
        }
    }
}

void GoalPanel::dynamicChange(const std::vector<LevelGoal>& goals) {
    for (std::size_t i = 0; i < slotsFor(goals); ++i) {
        ui::Text& count = *slots[i].count;
        // A count driven below zero also counts as met.
        const bool met = goals[i].num < 1;
        slots[i].tick->setVisible(met);
        count.setVisible(!met);
        // The text shown serves as the memory of the last count, so an unchanged goal does not pop
        // again.
        if (count.text() == std::to_string(goals[i].num))
            continue;
        count.setNumber(goals[i].num);
        // A pop cut short would leave the text enlarged, hence the reset before the next one.
        count.stopAllActions();
        count.setScale(1);
        count.runAction(act::sequence({act::scaleTo(0.15f, 1.38f), act::scaleTo(0, 1)}));
    }
}

} // namespace vork
