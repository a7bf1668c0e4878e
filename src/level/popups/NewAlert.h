#pragma once

#include "engine/scene/Sprite.h"
#include "level/popups/TutorialSteps.h"
#include "screens/common/Popup.h"
#include "shell/ResourceNames.h"

namespace vork {

/// Draws the tutorial step that `GameConfig` names: a message that types itself out, a light on what it is about,
/// and a hand or a tap-to-continue hint. The board's tutorial opens and closes it; a new step is a new overlay.
class NewAlert : public Popup {
public:
    NewAlert() : Popup(res::layout::kNewHelp) {}

private:
    void build() override;
    void onCleanup() override;
    /// Shows the message box.
    void setAlertNodeAnim(const TutorialStep& step);
    /// Shows the hint, and lets the next tap move the tutorial on.
    void setHandAnim(float hintY);

    void addMaskSprite(const TutorialStep& step);
    void lightGoals();
    void lightCell(Cell cell, bool withHand);
    void lightProp(const Prop& prop);
    Sprite* addHand(Vec2 point);

    /// What it has lifted over the tutorial's mask.
    Weak<Node> lifted;
};

} // namespace vork
