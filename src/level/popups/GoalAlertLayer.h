#pragma once

#include "screens/common/Popup.h"
#include "shell/ResourceNames.h"
#include "tables/LevelData.h"

namespace vork {

/// The banner that slides in with a level's goals. It leaves by itself, or at a touch once its first line is in.
class GoalAlertLayer : public Popup {
public:
    GoalAlertLayer() : Popup(res::layout::kGoalAlert) {}

private:
    void build() override;
    void showAlert(std::size_t line, const LevelGoal& goal);
    void fitTo(std::size_t lines);
    void slideIn();
    void dismiss();

    bool dismissable = false;
};

} // namespace vork
