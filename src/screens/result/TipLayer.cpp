/*
 * Shows a tip chosen by the current level and starts the game scene at the first tap. The tap area
 * is bound before the hint fades in, so the player need not wait for it.
 */
#include "screens/result/TipLayer.h"

#include "data/GameDataManager.h"
#include "shell/AcManager.h"
#include "shell/CustomsManager.h"
#include "shell/ResourceNames.h"
#include "shell/SceneManager.h"

#include <utility>

namespace vork {
namespace {

/// The tip of each level from `kFirstTipLevel` on. Other levels show the layout's own.
constexpr int kTips[] = {1, 2, 17, 4, 5, 6, 10, 7, 7, 7, 11};
constexpr int kFirstTipLevel = 2;

} // namespace

TipLayer::TipLayer() : Popup(res::layout::kTip) {}

void TipLayer::build() {
    bind("bg", [this] { tapScreenEvent(); });
    auto* content = find<ui::Text>("content");
    addShadow(content, 1);
    // Level 5 gives index 3 and so tip 4. The table ends with level 12; level 1 gives -1 and fails
    // the range check below.
    const int index = CustomsManager::getInstance().currentLevel() - kFirstTipLevel;
    if (index >= 0 && index < std::ssize(kTips))
        content->setText(GameDataManager::getInstance().getChineseTip(kTips[index]));

    Node* hint = find("tab_tip");
    hint->setOpacity(0);
    // The pulsing starts after the fade, once the hint is fully visible.
    hint->runAction(act::sequence(
        {act::fadeIn(1), act::call([hint] { AcManager::getInstance().exeScaleUpAndDown(hint, 1.1f, 0.8f); })}));
}

void TipLayer::tapScreenEvent() {
    // Further taps while the scene is being replaced must not replace it again.
    if (std::exchange(tapped, true))
        return;
    AudioPlayer::getInstance().playSound(SoundType::GuideEnd);
    SceneManager::getInstance().replaceScene(SceneType::Game);
}

} // namespace vork
