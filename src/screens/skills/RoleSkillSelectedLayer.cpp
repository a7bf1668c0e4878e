/*
 * Assembles the screen shown before a level and takes it down again. `build` runs three stages:
 * `initView` binds the columns and buttons, `initViewData` fills them from the player's data, and
 * `startOffers` sets off the timed offers. The values come from the shared managers, while
 * `columns` and `guide` hold the state that the screen's other methods work with.
 */
#include "screens/skills/RoleSkillSelectedLayer.h"

#include "data/GameDataManager.h"
#include "level/rules/Goals.h"
#include "screens/skills/SkillRules.h"
#include "shell/AcManager.h"
#include "shell/CustomsManager.h"
#include "shell/ResourceNames.h"

namespace vork {
namespace {

constexpr std::size_t kGoalSlots = 3;
/// The first goal's right margins that centre a row of one and of two.
constexpr float kOneGoalMargin = -240;
constexpr float kTwoGoalsMargin = -206;

} // namespace

RoleSkillSelectedLayer::RoleSkillSelectedLayer() : Popup(res::layout::kSkillSelect) {}

// The order matters: `initViewData` calls `updateArrow`, which looks its column up with `at` and
// would throw if `initView` had not bound it.
void RoleSkillSelectedLayer::build() {
    initView();
    initViewData();
    startOffers();
}

void RoleSkillSelectedLayer::initView() {
    for (const char* name : {"limit_step", "sale_time"})
        find<ui::Text>(name)->setOutline(kBlack, 1);
    find("role_item_bg")->setVisible(false);
    for (const Role& role : kRoles)
        bindColumn(role);
    bind("begin", [this] { beginGameEvent(); });
    bind("close", [this] { closeDialog(); });

    Node* panel = find("bg");
    panel->setScale(0.5f);
    // The guide waits for the end of the bounce, since it cuts its hole at a world position that
    // it measures at that moment.
    AcManager::getInstance().exeBounceInOutAndAction(panel, [this] { showNewPlayerGuideView(); });
    AudioPlayer::getInstance().playSound(SoundType::PageOpen);
}

void RoleSkillSelectedLayer::initViewData() {
    const GameDataManager& data = GameDataManager::getInstance();
    const int level = CustomsManager::getInstance().currentLevel();
    find<ui::Text>("level_name")->setText(data.queryLevelName(level));
    find<ui::Text>("limit_step")->setText(data.getLevelNormalInfo(LevelDataKey::Step));
    find<ui::Text>("power_num")->setText(data.getLevelNormalInfo(LevelDataKey::Power));
    find<ui::ImageView>("jz_scene")->setPicture(skills::scenePicture(level));
    showGoals();
    for (const Role& role : kRoles) {
        initNewPageView(role.color);
        updateArrow(role.color);
    }
}

// With two goals, icons 1 and 2 are filled and icon 3 is hidden. A fourth goal would get no icon,
// and without goals the icons stay as the layout has them.
void RoleSkillSelectedLayer::showGoals() {
    const std::vector<LevelGoal> goals = GameDataManager::getInstance().getLevelGoalMap();
    if (goals.empty())
        return;
    for (std::size_t slot = 0; slot < kGoalSlots; ++slot) {
        const std::string number = std::to_string(slot + 1);
        auto* icon = find<ui::ImageView>("item_icon" + number);
        icon->setVisible(slot < goals.size());
        if (slot >= goals.size())
            continue;
        icon->setPicture(getIconNameByType(goals[slot].type));
        auto* count = icon->find<ui::Text>("goal_num" + number);
        count->setNumber(goals[slot].num);
        count->setOutline(kBlack, 1);
    }
    reLayoutGoalItems(goals.size());
}

void RoleSkillSelectedLayer::reLayoutGoalItems(std::size_t goalCount) {
    // Only a row of one or two is moved; any other count keeps the layout's margin.
    if (goalCount != 1 && goalCount != 2)
        return;
    auto* first = find<ui::Widget>("item_icon1");
    Insets margin = first->margin();
    margin.right = goalCount == 1 ? kOneGoalMargin : kTwoGoalsMargin;
    first->setMargin(margin);
}

void RoleSkillSelectedLayer::closeDialog() {
    if (isGuiding())
        return;
    closeWithSound();
    CustomsManager::getInstance().updateTempData(TempDataType::LevelEntryLocked, false);
}

} // namespace vork
