/*
 * Registers the dialogs for a level's end, its pause and its tips. The win and fail layers can be
 * reached in two ways, as popups and as scenes of their own. Two of the popups also take a setup
 * function, which hands them the node that they open over.
 */
#include "app/Screens.h"
#include "screens/result/GameFailLayer.h"
#include "screens/result/GameWinLayer.h"
#include "screens/result/GoalsLeftDialog.h"
#include "screens/result/PauseLayer.h"
#include "screens/result/TipLayer.h"
#include "shell/LayerManager.h"
#include "shell/SceneManager.h"

namespace vork {

void registerResultScreens() {
    LayerManager& popups = LayerManager::getInstance();
    popups.registerPopup<GameWinLayer>(LayerType::GameWin);
    popups.registerPopup<GameFailLayer>(LayerType::GameFail);
    popups.registerPopup<PauseLayer>(LayerType::Pause,
                                     [](PauseLayer& dialog, Node* parent) { dialog.setParentRoot(parent); });
    // `GameFailStepLayer` has a kind that must be chosen; opened by this type, it is set to
    // `NoChains` before it learns its parent.
    popups.registerPopup<GameFailStepLayer>(LayerType::GameFailStep, [](GameFailStepLayer& notice, Node* parent) {
        notice.setLayerType(GameFailStepLayer::Kind::NoChains);
        notice.setParentRoot(parent);
    });
    popups.registerPopup<TipLayer>(LayerType::Tip);

    SceneManager& scenes = SceneManager::getInstance();
    scenes.registerScene(SceneType::Won, [] { return BaseLayer::sceneWith<GameWinLayer>(); });
    scenes.registerScene(SceneType::Lost, [] { return BaseLayer::sceneWith<GameFailLayer>(); });
}

} // namespace vork
