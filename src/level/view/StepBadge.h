#pragma once

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "level/Timeline.h"

namespace vork {

/// With this many steps left, or fewer, the player is warned.
inline constexpr int kFewSteps = 5;

/// The badge's picture, which grows more urgent as the steps run out.
std::string stepBadgePicture(int steps);
/// The number on a copy of the badge.
Ref<ui::Text> makeStepText(int steps);

/// The steps left, on their badge in the head-up display, and the warnings as they run out.
class StepBadge {
public:
    StepBadge(Node& gameLayer, Node& layout, Timeline& timeline);

    /// Shows a new allowance.
    void reset(int steps);
    /// A step has been used, which leaves that many.
    void removeStepNum(int steps);
    void addStep(int steps);
    void stopPulse();
    /// A speech bubble over that point of the game layer.
    void alertRemainFiveStep(Vec2 speaker);

    Vec2 worldPosition() const { return badge.worldPosition(); }

private:
    void show(int steps);
    void moveAnimStep(int steps);
    void showStepAlertAnim(int steps);

    Node& layer;
    Timeline& timeline;
    ui::ImageView& badge;
    ui::Text& text;
};

} // namespace vork
