/*
 * Offers to continue a level: taking the bag adds steps and closes, refusing it opens the lost
 * screen. PayManager calls `addStep` before it credits the bag's diamonds and props.
 */
#include "shop/GoonBagShop.h"

#include "level/PassManager.h"
#include "shell/AnalyseDataManager.h"
#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"
#include "shell/ResourceNames.h"

namespace vork {
namespace {
constexpr int kContinueSteps = 5;
} // namespace

GoonBagShop::GoonBagShop() : OfferPopup(res::layout::kGoonBag, Goods::ContinueBag) {}

void GoonBagShop::initViews() {
    addShadows(this, {"tip", "label1", "label2"}, 1);
    for (const char* item : {"item1", "item3", "item4"})
        find(item)->find<ui::Text>("title")->setShadow(kWhite, {0.5f, -0.5f});
}

void GoonBagShop::addStep() {
    PassManager::getInstance().addStep(kContinueSteps);
    CustomsManager& session = CustomsManager::getInstance();
    session.updateTempData(TempDataType::StepTopUps, session.number(TempDataType::StepTopUps) + 1);
    close();
}

void GoonBagShop::closeDialog() {
    CustomsManager& session = CustomsManager::getInstance();
    session.updateTempData(TempDataType::FailReason, FailReason::OfferRefused);
    // Looked up before `close()`, after which the popup can't be relied on to have a parent. The
    // reference is weak, so a node that has died falls back to `parent()` too.
    Node* root = parentRoot ? parentRoot.get() : parent();
    close();
    LayerManager::getInstance().replaceLayer(root, LayerType::GameFail);
    AnalyseDataManager::failTask(session.currentLevel(), "GAME_FAIL");
}

} // namespace vork
