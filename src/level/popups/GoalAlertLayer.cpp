/*
 * Shows a level's goals on a banner with up to three lines. `build` fills the lines, fits the
 * background to their number and starts the entrance, after which a touch or the timer takes the
 * banner away. Both ways go through `dismiss`, where the `dismissable` flag lets one of them
 * through.
 */
#include "level/popups/GoalAlertLayer.h"

#include "data/GameDataManager.h"
#include "engine/ui/ImageView.h"
#include "level/rules/Goals.h"
#include "shell/CommanUtil.h"
#include "tables/DataMapConfig.h"

#include <fmt/core.h>

namespace vork {

namespace {

constexpr std::size_t kLines = 3;
constexpr float kLifetime = 3.5f;
constexpr float kBannerWait = 0.2f;
constexpr float kLineWait = 0.3f;
constexpr float kSlide = 0.15f;
constexpr float kSettle = 0.1f;
constexpr float kLineEntrance = kLineWait + kSlide + kSettle;

std::string numbered(std::string_view name, std::size_t line) {
    return fmt::format("{}_{}", name, line + 1);
}

std::string getAlertByType(const LevelGoal& goal) {
    // A goal type without an icon gets no text either.
    if (getIconNameByType(goal.type).empty())
        return {};
    const char* key = goal.type == GoalType::Monster ? "goal_action_defeat"
                      : goal.type == GoalType::Fence ? "goal_action_open"
                                                     : "goal_action_collect";
    return DataMapConfig::getInstance().queryChineseWord(key) + std::to_string(goal.num);
}

} // namespace

void GoalAlertLayer::build() {
    setKeyboardEnabled(false);
    find<ui::Widget>("touch_group")->setTouchHandler([this](ui::Widget&, ui::TouchPhase) { dismiss(); });
    const std::vector<LevelGoal> goals = GameDataManager::getInstance().getLevelGoalMap();
    for (std::size_t line = 0; line < kLines; ++line) {
        // Lines without a goal are hidden, and goals beyond the third are not shown.
        find(numbered("goal_group", line))->setVisible(line < goals.size());
        if (line < goals.size())
            showAlert(line, goals[line]);
    }
    fitTo(goals.size());
    slideIn();
    // Even the third line is in by then: it settles after 0.35 + 3 * 0.55 = 2 seconds.
    runAfter(kLifetime, [this] { dismiss(); });
}

void GoalAlertLayer::showAlert(std::size_t line, const LevelGoal& goal) {
    find<ui::ImageView>(numbered("target_flag", line))->setPicture(getIconNameByType(goal.type));
    auto* text = find<ui::Text>(numbered("target_alert", line));
    text->setText(getAlertByType(goal));
    CommanUtil::setTTFShade(text);
}

void GoalAlertLayer::fitTo(std::size_t lines) {
    // Other counts keep the heights of the layout.
    if (lines != 1 && lines != 2)
        return;
    const auto setHeight = [this](std::string_view name, float height) {
        auto* background = find<ui::ImageView>(name);
        background->setFixedSize({background->size().width, height});
    };
    setHeight("bg_1", lines == 1 ? 150 : 190);
    setHeight("bg_2", lines == 1 ? 110 : 147);
}

void GoalAlertLayer::slideIn() {
    Node& root = *layoutRoot();
    const Vec2 home = root.position();
    // Puts the banner's full width and 10 more to the left of its resting place. The lines start
    // from the same x.
    const float offScreen = home.x - root.size().width - 10;
    root.setX(offScreen);
    root.setOpacity(50);
    root.runAction(
        act::sequence({act::delay(kBannerWait), act::spawn({act::fadeIn(kSlide), act::moveTo(kSlide, home)})}));

    constexpr float kBannerEntrance = kBannerWait + kSlide;
    for (std::size_t line = 0; line < kLines; ++line) {
        Node& group = *find(numbered("goal_group", line));
        const Vec2 place = group.position();
        group.setX(offScreen);
        group.runAction(act::sequence({act::delay(kBannerEntrance + line * kLineEntrance + kLineWait),
                                       act::moveTo(kSlide, place + Vec2{15, 0}), act::moveTo(kSettle, place)}));
    }
    // The first line has settled after 0.35 + 0.55 = 0.9 seconds. Until then a touch is ignored.
    runAfter(kBannerEntrance + kLineEntrance, [this] { dismissable = true; });
}

void GoalAlertLayer::dismiss() {
    // Clearing the flag at once keeps the timer from starting a second exit after a touch.
    if (!std::exchange(dismissable, false))
        return;
    Node& root = *layoutRoot();
    const Action leave = act::spawn({act::fadeOut(0.2f), act::moveBy(0.2f, {root.size().width + 20, 0})});
    root.runAction(act::sequence({leave, act::call([this] { close(); })}));
}

} // namespace vork
