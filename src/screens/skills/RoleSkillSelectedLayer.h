#pragma once

#include "engine/ui/PageView.h"
#include "screens/common/Guide.h"
#include "screens/common/Popup.h"
#include "screens/common/SkillDialog.h"

#include <map>

namespace vork {

/// The screen before a level. It shows the level's goals, steps and cost, and for each role a column of three pages,
/// one for each skill. The pages on show when the player starts are the skills that the roles take along.
class RoleSkillSelectedLayer : public Popup, public SkillPages {
public:
    RoleSkillSelectedLayer();

    // The pages (SkillColumns.cpp). An unknown colour does nothing.

    void initPageRoleImg(RoleColorType color) override;
    void initNewPageView(RoleColorType color) override;
    /// The other way to offer a role's skills: only the active ones, turned to the one last played.
    void initPageView(RoleColorType color);
    static std::string queryRoleImg(RoleColorType color, int skill);
    /// Offers the role itself.
    void touchLockPageEvent(RoleColorType color);

private:
    /// One role's pages. Its arrows show which ways it can be swiped.
    struct Column {
        ui::PageView* pages = nullptr;
        Node* arrowUp = nullptr;
        Node* arrowDown = nullptr;
        bool keepsArrows = true;

        /// Null once the skill's page has been removed.
        Node* pageOf(SkillNo no) const;
        /// `None` for a page that belongs to no skill.
        SkillNo shownSkill() const;
    };

    /// The first-time guide's parts; all null while it is not showing.
    struct Guide {
        Spotlight* spotlight = nullptr;
        GuideDialog* dialog = nullptr;
        GuideHand* hand = nullptr;
    };

    // The screen
    void build() override;
    void initView();
    void initViewData();
    void showGoals();
    void reLayoutGoalItems(std::size_t goalCount);
    void closeDialog();

    // SkillStart.cpp
    void beginGameEvent();
    void checkTheSelectedSkill();

    // SkillColumns.cpp
    void bindColumn(const Role& role);
    void updateArrow(RoleColorType color);
    void touchPageViewEvent(RoleColorType color, ui::TouchPhase phase);
    void scrollPageEvent(RoleColorType color, ui::PageEvent event);

    // SkillTip.cpp
    void showRoleTipView(RoleColorType color);

    // SkillOffers.cpp
    void startOffers();
    void showLimitView();
    void limitButtonEvent();
    /// `screen` is null when it was closed in the meantime; the offer still comes.
    static void showLuckChongPage(Node* screen);

    // SkillGuide.cpp
    bool isGuiding() const { return guide.spotlight != nullptr; }
    void showNewPlayerGuideView();
    void showGuideViewTwoStep();
    void removeNewPlayerGuideView();

    std::map<RoleColorType, Column> columns;
    Guide guide;
    /// Where the touched column's first page was when the touch began.
    int touchStartHeight = 0;
    /// A screen starts one level only.
    bool startPending = false;
};

} // namespace vork
