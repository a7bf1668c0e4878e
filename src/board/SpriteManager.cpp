/*
 * Passes the game's calls on to the one `Board` that it owns, and where an answer is due without a
 * board gives a neutral one, such as false, null, an empty list or the point unchanged. `reInit`
 * makes the board, `createLayer` builds its pieces, `spriteMove` drives it frame by frame and
 * `clear` takes it down. Touches go to the board's input, throws to its drops and tips to its
 * tutorial. Throws start from game layer points, which are turned into board points on the way.
 */
#include "board/SpriteManager.h"

#include "board/Board.h"
#include "board/Theme.h"
#include "shell/CustomsManager.h"
#include "shell/GameConfig.h"

namespace vork {

// Defined here, where `Board` is a complete type: the `unique_ptr` cannot destroy what the header
// only declares.
SpriteManager::SpriteManager() = default;
SpriteManager::~SpriteManager() = default;

void SpriteManager::reInit(LevelRun& run, Node& gameLayer, const LevelPropFreq& frequencies) {
    // This also resets `flags`, so a flag set before `reInit` is lost.
    clear();
    board = std::make_unique<Board>(run, gameLayer, flags, CustomsManager::getInstance().currentLevel(), frequencies);
}

Ref<Node> SpriteManager::createBgLayer(TileMap& map) {
    return makeChequer(map, board->level);
}

Ref<Node> SpriteManager::createZhezhaoLayer() {
    return makeDecoration(board->level);
}

Ref<Node> SpriteManager::createLayer(TileMap& map) {
    board->build(map);
    return &board->grid.layer();
}

void SpriteManager::showNewAlert() {
    board->tutorial.showNewAlert();
}

void SpriteManager::initFirstHelp() {
    board->tutorial.initFirstHelp();
}

void SpriteManager::clear() {
    // Dismantling runs while `board` is still set, so a call that comes back here in the meantime
    // still finds it.
    if (board)
        board->dismantle();
    board.reset();
    flags = {};
}

void SpriteManager::spriteMove(float seconds) {
    if (!board)
        return;
    board->hints.update(seconds);
    board->motion.update();
    board->reshuffle.update();
}

bool SpriteManager::onTouchBegan(Vec2 point) {
    return board && board->input.onTouchBegan(point);
}

void SpriteManager::onTouchMoved(Vec2 point) {
    if (board)
        board->input.onTouchMoved(point);
}

void SpriteManager::onTouchEnded(Vec2) {
    if (board)
        board->input.onTouchEnded();
}

void SpriteManager::reHideSet() {
    if (board && GameConfig::getInstance().isGameScene)
        board->input.reHideSet();
}

bool SpriteManager::takesTouches() const {
    return board && board->takesTouches();
}

void SpriteManager::startMove() {
    if (board)
        board->motion.startMove();
}

void SpriteManager::expectEnemySkill() {
    if (board)
        board->drops.expectEnemySkill();
}

void SpriteManager::sendEnemySkill(SpriteType type, int life, Vec2 from, bool asCover) {
    if (board)
        board->drops.sendEnemySkill(type, life, toBoard(from), asCover);
}

void SpriteManager::sendSkill(SpriteType type, Vec2 from) {
    if (board)
        board->drops.sendSkill(type, toBoard(from));
}

void SpriteManager::resumeGame() {
    if (board)
        board->resolutions.resumeGame();
}

void SpriteManager::pauseGame() {
    if (board)
        board->paused = true;
}

void SpriteManager::continueLevel() {
    // Lifted even when there is no board, since the flag lives in this class.
    flags.levelOver = false;
    if (!board)
        return;
    board->paused = false;
    // A board that is not idle gets no search for chains from here.
    if (board->isIdle())
        board->hints.checkChains();
}

void SpriteManager::relayoutByProp() {
    if (!board)
        return;
    // Comes before the tutorial test, so the notice is allowed even when a prescribed chain holds
    // back the new layout.
    board->reshuffle.allowNotice();
    if (!board->tutorial.prescribesChain())
        board->reshuffle.dealCheckLayout(true);
}

GBaseSprite* SpriteManager::getSPByIndex(Cell cell) const {
    return board ? board->grid.at(cell) : nullptr;
}

Vec2 SpriteManager::getPointByIndex(Cell cell) const {
    // `&&` binds tighter than `?:`, so the centre is asked for only when there is a board and the
    // cell lies on it.
    return board && cell.isOnBoard() ? board->grid.centreOf(cell) : Vec2{-100, -100};
}

Cell SpriteManager::changeTPointToArr(Vec2 point) const {
    return board ? board->grid.cellAt(point) : Cell{};
}

Vec2 SpriteManager::toGameLayer(Vec2 boardPoint) const {
    return board ? board->stage.toGameLayer(boardPoint) : boardPoint;
}

Vec2 SpriteManager::toBoard(Vec2 gameLayerPoint) const {
    return board ? board->stage.toBoard(gameLayerPoint) : gameLayerPoint;
}

Vec2 SpriteManager::worldPointOf(Cell cell) const {
    // With a board, a cell off it gives the world position of (-100, -100); without one, the
    // result is (-100, -100) itself.
    return board ? board->stage.toWorld(getPointByIndex(cell)) : getPointByIndex(cell);
}

bool SpriteManager::isCanSelect(Cell from, Cell to) const {
    return board && board->walls().allowsStep(from, to);
}

Cells SpriteManager::chainCells() const {
    return board ? cellsOf(board->input.chain().pieces) : Cells{};
}

Cells SpriteManager::hintCells() const {
    return board ? cellsOf(board->hints.pieces()) : Cells{};
}

Node* SpriteManager::gameLayer() const {
    return board ? &board->stage.gameLayer() : nullptr;
}

void SpriteManager::removeNode(GBaseSprite* piece) {
    if (board && piece)
        board->grid.removeNode(*piece);
}

void SpriteManager::playBombAnim(Vec2 point) {
    // The member hides the free function of the same name, so the call needs the `vork::`.
    if (board)
        vork::playBombAnim(board->grid.layer(), point);
}

void SpriteManager::playParticle(std::string_view path, Vec2 point) {
    if (board)
        board->stage.playParticle(path, point);
}

void SpriteManager::rewardProp(SpriteType type, int amount, Vec2 point) {
    if (!board)
        return;
    // Counts one diamond per call, whatever the `amount`.
    if (type == SpriteType::Diamond)
        board->refill.countDiamond();
    // While `isShowNewFirstHelp` is set, the reward is drawn above the tip's mask.
    board->stage.floatReward(type, amount, point, flags.isShowNewFirstHelp);
}

std::optional<Vec2> SpriteManager::getEnemySendPoint(SpriteType type) {
    // Asking already takes the target, so a second call looks for another piece. The point
    // returned is where the piece stands now and does not follow it.
    const GBaseSprite* target = board ? board->drops.takeEnemyTarget(type) : nullptr;
    return target ? std::optional(target->position()) : std::nullopt;
}

void SpriteManager::removeNewAlert(bool fromPropBar) {
    if (board)
        board->tutorial.removeNewAlert(fromPropBar ? TipCue::PropBar : TipCue::Touch);
}

std::optional<BoardProp> SpriteManager::tutorialProp() const {
    return board ? board->tutorial.wantedProp() : std::nullopt;
}

Cells SpriteManager::tutorialCells() const {
    return board ? board->tutorial.wantedCells() : Cells{};
}

void SpriteManager::tutorialBehindPopup() {
    if (board)
        board->tutorial.behindPopup();
}

void SpriteManager::tutorialAfterPopup() {
    if (board)
        board->tutorial.afterPopup();
}

} // namespace vork
