#pragma once

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "tables/LevelData.h"

#include <array>

namespace vork {

/// The three goal slots of the head-up display. Each shows an icon and what is left, or a tick.
class GoalPanel {
public:
    explicit GoalPanel(Node& layout);

    /// Fills a slot for each of the goals and hides the others.
    void showPassInfo(const std::vector<LevelGoal>& goals);
    /// Pops the counts that have changed and ticks the goals that are met.
    void dynamicChange(const std::vector<LevelGoal>& goals);

private:
    struct Slot {
        ui::ImageView* icon;
        ui::Text* count;
        Node* tick;
    };

    /// When the goals outnumber the slots, only the monsters are counted here.
    std::size_t slotsFor(const std::vector<LevelGoal>& goals) const;

    std::array<Slot, 3> slots;
};

} // namespace vork
