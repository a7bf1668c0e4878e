/*
 * Shows the goals still open when play stops, and leads on from there. Two dialogs share the base:
 * each passes its own widget names and the row for a lone goal to initView, which fills the rows,
 * centres them and pops the panel in. The way out is either a stored fail reason followed by the
 * lost screen, or more steps for the board. Both go through dismiss, which also clears the
 * session's OutOfStepsOpen flag.
 */
#include "screens/result/GoalsLeftDialog.h"

#include "data/GameDataManager.h"
#include "engine/ui/ImageView.h"
#include "level/PassManager.h"
#include "screens/result/ResultScreen.h"
#include "shell/AnalyseDataManager.h"
#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"
#include "shell/ResourceNames.h"

namespace vork {

void GoalsLeftDialog::initView(const Rows& rows, std::size_t loneGoalRow) {
    addShadows(this, {"level_name"});
    initData(rows, loneGoalRow);
    Node* panel = find("bgRoot");
    panel->setScale(0.5f);
    panel->runAction(act::scaleTo(0.5f, 1).eased(ease::bounceOut()));
    AudioPlayer::getInstance().playSound(SoundType::OutOfSteps);
}

void GoalsLeftDialog::initData(const Rows& rows, std::size_t loneGoalRow) {
    showLevelName(*this);
    const std::vector<LevelGoal> goals = PassManager::getInstance().getNotGoal();
    // A single goal with loneGoalRow 1 gives first = 1: row 0 is unused, row 1 takes goals[0], and
    // row 2 is past the end. With two or more goals they start at row 0, and those beyond the last
    // row are not shown.
    const std::size_t first = goals.size() == 1 ? loneGoalRow : 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool used = i >= first && i - first < goals.size();
        // Unused rows run through the same lines with an empty goal, so their widgets are set as
        // well instead of keeping what the layout holds.
        const LevelGoal goal = used ? goals[i - first] : LevelGoal{};
        auto* icon = find<ui::ImageView>(rows[i].icon);
        icon->setPicture(getIconNameByType(goal.type));
        icon->setVisible(!getIconNameByType(goal.type).empty());
        auto* count = find<ui::Text>(rows[i].count);
        count->setNumber(goal.num);
        count->setVisible(goal.num != 0);
        // A count of 0 marks a goal as met. Testing used as well keeps the mark off rows that have
        // no goal.
        find(rows[i].done)->setVisible(used && goal.num == 0);
    }

    // The goals stand side by side, in the middle of the dialog however many they are.
    Node* strip = find("goals");
    const float rowWidth = strip->size().width / static_cast<float>(rows.size());
    const float middleOfUsed = static_cast<float>(first) + static_cast<float>(std::min(goals.size(), rows.size())) / 2;
    // In a strip 300 wide with three rows of 100, two goals have their middle at 100 and the strip
    // moves right by 50; three goals, or one in the middle row, leave it in place. The shift adds
    // to the current position, so it must run once per dialog.
    strip->setX(strip->position().x + strip->size().width / 2 - middleOfUsed * rowWidth);
}

void GoalsLeftDialog::dismiss() {
    close();
    CustomsManager::getInstance().updateTempData(TempDataType::OutOfStepsOpen, false);
}

void GoalsLeftDialog::pressCloseEvent(FailReason reason) {
    CustomsManager& session = CustomsManager::getInstance();
    // Stored before the lost screen opens, because that screen reads the reason while it is being
    // built.
    session.updateTempData(TempDataType::FailReason, reason);
    dismiss();
    LayerManager::getInstance().replaceLayerByScene(LayerType::GameFail);
    AnalyseDataManager::failTask(session.currentLevel(), "GAME_FAIL");
}

void GoalsLeftDialog::addStep() {
    constexpr int kGrantedSteps = 5;
    CustomsManager& session = CustomsManager::getInstance();
    dismiss();
    PassManager::getInstance().addStep(kGrantedSteps);
    // The number of top-ups is kept for the level's summary, where LevelReport sends it.
    session.updateTempData(TempDataType::StepTopUps, session.number(TempDataType::StepTopUps) + 1);
}

GameFailStepLayer::GameFailStepLayer() : GoalsLeftDialog(res::layout::kGameFailStep) {}

void GameFailStepLayer::build() {
    const auto leave = [this] {
        // The kind is read when the button is pressed, not when it is bound, so a setLayerType
        // call after build still decides the reason.
        pressCloseEvent(kind == Kind::NoChains ? FailReason::NoChains : FailReason::OfferRefused);
    };
    bind("close", leave);
    bind("fs_close", leave);
    bind("fs_ok", [this] { pressAddStepEvent(); });
    addShadows(this, {"fs_title"});
    initView({{{"item_one", "item_one_num", "item_one_stat"},
               {"item_two", "item_two_num", "item_two_stat"},
               {"item_three", "item_three_num", "item_three_stat"}}},
             0);
}

void GameFailStepLayer::setLayerType(Kind type) {
    kind = type;
    updateButtonStatue();
}

void GameFailStepLayer::updateButtonStatue() {
    // Only NoChains changes the widgets. Setting OutOfSteps afterwards would not bring the hidden
    // ones back, so the kind is meant to be set once per dialog.
    if (kind != Kind::NoChains)
        return;
    for (const char* name : {"close", "price_bg", "fs_ok"})
        find(name)->setVisible(false);
    find("fs_close")->setVisible(true);
    find<ui::Text>("fs_title")->setText(GameDataManager::getInstance().getChineseWord(ChineseKey::LinkOutTitle));
}

void GameFailStepLayer::pressAddStepEvent() {
    if (kind != Kind::NoChains)
        return;
    dismiss();
    LayerManager::getInstance().replaceLayer(parentRoot.get(), LayerType::GameFail);
}

FailStepLayer::FailStepLayer() : GoalsLeftDialog(res::layout::kFailStep) {}

void FailStepLayer::build() {
    bind("close", [this] { pressCloseEvent(FailReason::OfferRefused); });
    // A lone goal goes into the middle row here, which needs no shift of the strip.
    initView({{{"goal_icon1", "goal_num1", "goal_stat1"},
               {"goal_icon2", "goal_num2", "goal_stat2"},
               {"goal_icon3", "goal_num3", "goal_stat3"}}},
             1);
}

} // namespace vork
