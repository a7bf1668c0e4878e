#pragma once

#include "engine/ui/PageView.h"
#include "roles/SkillUpgrade.h"
#include "screens/common/Popup.h"
#include "shell/SessionTypes.h"

namespace vork {

/// The skill upgrade dialog, for the session's temp role. From the role hub it has two pages, the upgrade and the
/// skill's story; for a skill that has just been won it shows the story alone. It refreshes its opener as it closes.
class RoleUpLayer : public Popup {
public:
    RoleUpLayer();

private:
    void build() override;
    void initContentView();
    void presentOnly();
    void closeEvent();
    void refreshOpener();

    // What is shown (RoleUpViews.cpp)

    void showColors();
    void initHeaderViewData();
    /// The skill's degree, power, costs and looks; at opening, and again after each upgrade.
    void initContentViewData();
    void updateProgressView();
    void showCosts();
    void updatePetDegreeIconView();
    void updateRoleDescInfo();
    void updateFooterViewData(int page);
    int degree() const;

    // The upgrade and its guide (RoleUpUpgrade.cpp)

    void upgradeEvent();
    bool upgradeSkill();
    void offerDiamonds();
    void upgradeEffect(int powerGain);
    void updateRoleView();
    void showGuideGradePage();
    /// Whether the player lacks roses of either kind for the next degree.
    bool needDiamond() const;

    RoleColorType colorType{};
    SkillNo skillNum = SkillNo::None;
    /// Null for the hub's fourth slot, which gives a role without a skill.
    const Skill* skill = nullptr;
    Ref<Node> openerLayer;

    Node* upPage = nullptr;
    Node* infoPage = nullptr;
    ui::Widget* closeButton = nullptr;
    ui::Widget* upgradeButton = nullptr;
    Weak<Node> roleAnim;
    Weak<Node> guide;
};

} // namespace vork
