#pragma once

#include "engine/ui/PageView.h"
#include "screens/common/CurrencyHeader.h"
#include "screens/common/Popup.h"
#include "screens/roles/SkillSlot.h"

#include <array>
#include <vector>

namespace vork {

/// The role hub: a page for each role with its three skills and a gift. A skill leads to the upgrade dialog, or to the
/// unlock offer while it is locked. The hub keeps no data; all it shows is read from the player's values.
class RoleUpGradeLayer : public Popup {
public:
    RoleUpGradeLayer();

    /// Recounts the tabs' badges, has the affordable upgrades pulse and redraws the current page.
    void updateUpGradeNumTip();
    /// Shows a skill that has just been unlocked, and turns to its page. `SkillNo::Four` changes no slot.
    void refreshLockView(RoleColorType color, SkillNo no);
    void refreshLockView(RoleColorType color);
    /// Ends the upgrade guide, if it is running, by pointing at the way back.
    void showHomeGuidePage();

private:
    static constexpr std::array kPageOrder = {RoleColorType::Purple, RoleColorType::Red, RoleColorType::Green,
                                              RoleColorType::Blue, RoleColorType::Yellow};

    /// Which controls answer. The lucky bag always does.
    enum class Input {
        All,
        /// The upgrade guide is still speaking.
        None,
        /// The upgrade guide waits for the first green skill.
        GuidedSlot,
        /// The last step of the guide: the header and the way back.
        Leaving,
    };

    void build() override;
    void onCleanup() override;
    void initAllView();
    void initHeaderView();
    void updatePersonThing();
    void showLuckChongView();
    void luckChongEvent();
    void backTohallEvent();
    /// Binds a control that rests while the upgrade guide waits for its slot.
    void bindOutsideGuide(std::string_view name, Callback action);

    // Tabs and pages (RoleHubPages.cpp)

    void initFooterView();
    /// A tab was tapped.
    void changeRolePageEvent(RoleColorType color);
    void initPaging();
    void showPointPage(RoleColorType color);
    void scrollToPointPage(RoleColorType color);
    void markChosenPage(RoleColorType color);
    void updateFooterIndexView(RoleColorType color);
    void changeRolePageByArrow(int step);
    void scrollPageEvent(ui::PageEvent event);
    Node* tabOf(RoleColorType color);
    static int pageIndexOf(RoleColorType color);

    // Slots (RoleHubSlots.cpp)

    void initContentView();
    void initSlot(RoleColorType color, SkillNo no, ui::Widget* item);
    void showFirstPage();
    void showRoleUpGradeEvent(RoleColorType color, SkillNo no);
    void updateRoleJiHuoStat(RoleColorType color);
    const SkillSlot* findSlot(RoleColorType color, SkillNo no) const;

    // Guides (RoleHubGuides.cpp)

    void showGuideUpgradePage();
    void showButtonGuide(const Node* button);
    void removeGuideUpGradePage();

    CurrencyHeader header;
    ui::PageView* rolePageView = nullptr;
    std::vector<SkillSlot> slots;
    RoleColorType currentColor = RoleColorType::Green;
    Input input = Input::All;
    Weak<Node> upgradeGuide;
    Weak<Node> slotGuideHand;
};

} // namespace vork
