/*
 * Connects the game scene to the level: init builds the level in this layer and then starts the
 * frame updates, touches are turned into board coordinates and passed to SpriteManager, and onExit
 * tears the level down. The touchActive flag admits one touch at a time: onTouchBegan sets it and
 * onTouchEnded clears it.
 */
#include "level/GameLayer.h"

#include "board/SpriteManager.h"
#include "host/ResManager.h"
#include "level/PassManager.h"
#include "shell/AudioPlayer.h"
#include "shell/CustomsManager.h"
#include "shell/GameConfig.h"
#include "shell/SceneManager.h"

namespace vork {

namespace {

bool isAboveBoard(const Touch& touch) {
    return touch.location.y > PassManager::getInstance().boardFrame().touchCeiling;
}

Vec2 boardPointOf(const Touch& touch) {
    return PassManager::getInstance().boardFrame().toBoard(touch.location);
}

} // namespace

bool GameLayer::init() {
    BaseLayer::init();
    AudioPlayer::getInstance().playWarBG();
    setTouchEnabled(true);
    GameConfig::getInstance().isGameScene = true;
    CustomsManager::getInstance().setCurrSceneLayerType(SceneLayerType::Playing);
    PassManager::getInstance().initMap(*this);
    scheduleUpdate();
    return true;
}

void GameLayer::onExit() {
    // A scene is built before the one that it replaces leaves, so the level may already belong to another layer.
    if (PassManager::getInstance().gameLayer() != this)
        return;
    PassManager::getInstance().clear();
    GameConfig::getInstance().isGameScene = false;
}

void GameLayer::update(float seconds) {
    SpriteManager::getInstance().spriteMove(seconds);
}

bool GameLayer::onTouchBegan(const Touch& touch) {
    auto& board = SpriteManager::getInstance();
    PassManager::getInstance().dealShowkillInfo(touch.location.y);
    // A tip on screen swallows the touch unless touchThrough is set; then the tip is removed and
    // the same touch goes on to the board.
    if (board.flags.isTipShowing()) {
        if (!board.flags.touchThrough)
            return false;
        board.removeNewAlert(false);
    }
    if (isAboveBoard(touch) || board.flags.touchActive)
        return false;
    board.flags.touchActive = true;
    board.onTouchBegan(boardPointOf(touch));
    return true;
}

void GameLayer::onTouchMoved(const Touch& touch) {
    if (!isAboveBoard(touch))
        SpriteManager::getInstance().onTouchMoved(boardPointOf(touch));
}

// Unlike the moves, the end is forwarded even from above the board, so a touch dragged off the top
// is still concluded.
void GameLayer::onTouchEnded(const Touch& touch) {
    auto& board = SpriteManager::getInstance();
    board.flags.touchActive = false;
    board.onTouchEnded(boardPointOf(touch));
}

void GameLayer::onKeyReleased(KeyCode key) {
    AudioPlayer::getInstance().playSound(SoundType::ButtonClick);
    const SceneLayerType flow = CustomsManager::getInstance().getCurrScenenLayerType();
    if (flow == SceneLayerType::Playing && (key == KeyCode::Back || key == KeyCode::Menu)) {
        PassManager::getInstance().openPause();
    } else if (flow == SceneLayerType::Lost) {
        // After a loss any key leads to the hall, and the player's data is committed before the
        // scene is replaced.
        ResManager::getInstance().commitDataToFile(kUserDocument);
        SceneManager::getInstance().replaceScene(SceneType::Hall);
    }
}

} // namespace vork
