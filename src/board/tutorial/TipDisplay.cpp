/*
 * Puts a lesson's visuals on the game layer and takes them off again. Pieces and the hand rise
 * over the mask by their global z, the monster by its local z. Tags find the nodes again, and
 * those of the hand and the tip also name their delayed starts, so one number serves to cancel and
 * to look up. A popup over the lesson needs `sinkLifted` before it and `raiseSunk` after it.
 */
#include "board/tutorial/TipDisplay.h"

#include "board/Board.h"
#include "engine/scene/Layer.h"
#include "shell/GameConfig.h"
#include "shell/LayerManager.h"

namespace vork {
namespace {

constexpr int kMaskTag = 786;
constexpr int kHandTag = 123;
/// What the tip popup has put on the game layer.
constexpr int kLitPatchTag = 679;
constexpr int kTipTag = static_cast<int>(LayerType::NewAlert);
constexpr int kMaskZ = 104;
/// Where the fingertip is in the hand's picture.
constexpr Vec2 kFingertip{0.1f, 0.8f};

} // namespace

void TipDisplay::addNewHelpMask() {
    board.stage.gameLayer().addChild(make<ColorLayer>(Color{0, 0, 0, 160}, Size{580, 900}), kMaskZ, kMaskTag);
}

void TipDisplay::setNewHelpSpZ(const Cells& cells) {
    for (const Cell cell : cells)
        if (GBaseSprite* piece = board.grid.at(cell))
            piece->setGlobalZ(kOverTipMask);
}

// To be called once per lesson: the old z is kept for `removeAll`, and a second call would store
// the raised 105 in its place.
void TipDisplay::liftMonster() {
    liftedMonster = board.run.monsterFigure();
    if (liftedMonster) {
        monsterZ = liftedMonster->localZ();
        liftedMonster->setLocalZ(kMaskZ + 1);
    }
}

void TipDisplay::lowerPieces() {
    for (GBaseSprite* piece : board.grid.pieces())
        piece->setGlobalZ(0);
}

void TipDisplay::showNewHelpLayer(int tip, bool atOnce) {
    // Both are set before the layer opens, since opening passes on only the layer's type and not
    // the tip.
    GameConfig::getInstance().guideStep = board.level;
    GameConfig::getInstance().guideState = tip;
    const auto open = [this] {
        LayerManager::getInstance().replaceLayer(&board.stage.gameLayer(), LayerType::NewAlert);
    };
    if (atOnce)
        open();
    else
        board.stage.after(0.3f, open, kTipTag);
}

void TipDisplay::closeTip() {
    board.stage.cancel(kTipTag);
    LayerManager::getInstance().deleteLayerByScene(&board.stage.gameLayer(), LayerType::NewAlert);
}

// The chain is held by reference, here and in the hand's repeating actions, so it must outlive
// them, as the chains from `lessonOf` do.
void TipDisplay::startHand(const LessonChain& chain, float delay) {
    if (delay > 0)
        board.stage.after(
            delay, [this, &chain] { addHand(chain); }, kHandTag);
    else
        addHand(chain);
}

Vec2 TipDisplay::getHelpPoint(Cell cell) const {
    return board.stage.toGameLayer(board.grid.centreOf(cell));
}

void TipDisplay::addHand(const LessonChain& chain) {
    constexpr float kSecondsPerCell = 0.4f;
    const Ref<Sprite> hand = make<Sprite>("new_help.png");
    hand->setAnchor(kFingertip);
    hand->setScale(0.5f);
    hand->setGlobalZ(kOverTipMask);
    hand->setPosition(getHelpPoint(chain.path.front()));
    hand->setVisible(!chain.hidden);

    std::vector steps{act::delay(chain.before)};
    // The hand is placed on the first cell, so the first move is a pause in round one and the way
    // back from the last cell in later rounds. Three cells with the default pauses take 0.2 + 3 *
    // 0.4 + 0.2 = 1.6 seconds.
    for (const Cell cell : chain.path) {
        steps.push_back(act::moveTo(kSecondsPerCell, getHelpPoint(cell)));
        // Visibility is decided on reaching the first cell. The way back thus stays unseen, and a
        // revealed hand appears at the start of the path rather than midway.
        if (cell == chain.path.front())
            steps.push_back(
                act::call([this, &hand = *hand, &chain] { hand.setVisible(!chain.hidden || handRevealed); }));
    }
    steps.insert(steps.end(), {act::delay(chain.after), act::hide()});
    hand->runAction(act::forever(act::sequence(std::move(steps))));
    board.stage.gameLayer().addChild(hand, kMaskZ + 1, kHandTag);
}

void TipDisplay::removeHelp() {
    board.stage.cancel(kHandTag);
    removeByTag(kHandTag);
}

void TipDisplay::removeAll() {
    closeTip();
    removeHelp();
    removeByTag(kLitPatchTag);
    removeByTag(kMaskTag);
    lowerPieces();
    // If a popup is still open, a later `raiseSunk` then has nothing to lift, as the mask is gone.
    sunk.clear();
    if (liftedMonster)
        liftedMonster->setLocalZ(monsterZ);
    liftedMonster = nullptr;
}

void TipDisplay::sinkLifted() {
    // A tip about to open would put its pointer over the popup; it opens when the popup has gone.
    board.stage.cancel(kTipTag);
    std::vector<Node*> lifted;
    for (GBaseSprite* piece : board.grid.pieces())
        lifted.push_back(piece);
    if (Node* hand = board.stage.gameLayer().childByTag(kHandTag))
        lifted.push_back(hand);
    // Nodes with another global z keep it. A second call finds the sunk ones at 0 and does not
    // list them twice.
    for (Node* node : lifted)
        if (node->globalZ() == kOverTipMask) {
            node->setGlobalZ(0);
            sunk.emplace_back(node);
        }
}

void TipDisplay::raiseSunk() {
    // The list is emptied as it is read, and nodes destroyed in the meantime are skipped through
    // their weak references.
    for (const Weak<Node>& node : std::exchange(sunk, {}))
        if (node)
            node->setGlobalZ(kOverTipMask);
}

bool TipDisplay::isTipOpen() const {
    return board.stage.gameLayer().childByTag(kTipTag) != nullptr;
}

void TipDisplay::removeByTag(int tag) {
    if (Node* node = board.stage.gameLayer().childByTag(tag))
        node->removeFromParent();
}

} // namespace vork
