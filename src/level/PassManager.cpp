/*
 * Sets a level up, restarts it and tears it down, and passes the calls of the board and the
 * screens on to the parts of `Level`. `initMap` creates the run, seats the heroes and ends in
 * `changeMap`, which every restart goes through as well; `clear` drops the run. The figures belong
 * to the manager itself and outlast the run. Commands from the screens test for a run first, while
 * most of the board's calls use it untested.
 */
#include "level/PassManager.h"

#include "board/DropOutMananger.h"
#include "board/SpriteManager.h"
#include "data/GameDataManager.h"
#include "engine/scene/Director.h"
#include "host/ResManager.h"
#include "level/Level.h"
#include "level/WinEndManager.h"
#include "level/props/PropManager.h"
#include "level/view/Scenery.h"
#include "screens/common/Widgets.h"
#include "shell/AudioPlayer.h"
#include "shell/CustomsManager.h"
#include "shell/GameConfig.h"
#include "shell/LayerManager.h"
#include "shell/ResourceNames.h"

namespace vork {

// Defined here because the header only declares `Level`, and the `unique_ptr` to it needs the full
// type to be destroyed.
PassManager::PassManager() = default;
PassManager::~PassManager() = default;

// Starting and ending

void PassManager::initMap(Node& gameLayer) {
    clear();
    const int level = CustomsManager::getInstance().currentLevel();
    rememberLevel(level);
    const Ref<ui::Widget> layout = ResManager::getInstance().loadUIJsonNode(res::layout::kGame);
    // Without a layout there is no run either, so the commands that test for one do nothing.
    if (!layout)
        return;
    const Size window = Director::instance().winSize();
    // Width and height are scaled separately, so the layout fills the window but is stretched when
    // the proportions differ from the design size.
    layout->setScale(window.width / kDesignSize.width, window.height / kDesignSize.height);
    changeScene(*layout, level);
    onRelease(layout, "click_quyu", [this] {
        if (openPause())
            AudioPlayer::getInstance().playSound(SoundType::ButtonClick);
    });
    gameLayer.addChild(layout);

    run = std::make_unique<Level>(figures, level, gameLayer, *layout);
    initSkillInfo();
    auto& props = PropManager::getInstance();
    props.initView(gameLayer, *layout->find("prop_layer"));
    props.showProp();
    changeMap();
    // Has to follow `changeMap`, which resets the props.
    props.dealProp();
}

// Needs a run. The skills go into the figures first, because the heroes on show are made from
// them.
void PassManager::initSkillInfo() {
    for (std::size_t seat = 0; seat < kSeatCount; ++seat)
        figures.heroes.initPerRole(seat, GameDataManager::getInstance().getCurrentRoleSkillInfo(kSeats[seat].role));
    run->heroes.initShowRole(figures.heroes);
    if (const auto measured = run->heroes.strip())
        heroStrip = *measured;
    run->skills.initSkillProgress();
}

// Works in three stages. What the last attempt left behind goes first: pieces, pending steps, its
// goal banner and the state of the props. Then the figures are set from the level data, and the
// views after them, since the step badge and the goals read the new figures. The board is filled
// last.
void PassManager::changeMap() {
    if (!run)
        return;
    auto& board = SpriteManager::getInstance();
    auto& popups = LayerManager::getInstance();
    const auto& data = GameDataManager::getInstance();
    board.clear();
    run->timeline.cancel();
    popups.deleteLayerByScene(run->layer, LayerType::GoalAlert);
    PropManager::getInstance().reset();

    figures.reSet(data.getLevelGoalMap(), data.getLevelEnemyMap(), data.levelStepLimit());
    run->turn.reset();
    run->attack.hideProAlert();
    run->attack.reBack();
    run->steps.reset(figures.stepsLeft);
    run->goals.showPassInfo(figures.getNotGoal());
    run->monster.showEnemy();
    onPauseClick(false);

    board.reInit(*this, *run->layer, data.queryLevelPropFreqData());
    run->frame = buildBoard(run->layout, run->number);
    board.showNewAlert();
    board.initFirstHelp();
    // While a tip is showing, the goal banner is not opened here.
    if (!board.flags.isTipShowing())
        popups.replaceLayer(run->layer, LayerType::GoalAlert);
}

void PassManager::reStart() {
    // `initSkillInfo` uses the run untested, unlike `changeMap`.
    if (run)
        initSkillInfo();
    changeMap();
}

void PassManager::giveUp() {
    if (run)
        run->outcome.giveUp();
}

void PassManager::addStep(int steps) {
    if (run)
        run->outcome.addStep(steps);
}

void PassManager::clear() {
    if (!run)
        return;
    // The board was given the run's layer in `changeMap`, so it is cleared while the run still
    // exists.
    SpriteManager::getInstance().clear();
    PropManager::getInstance().clear();
    run->timeline.cancel();
    run = nullptr;
}

// Pausing

bool PassManager::openPause() {
    if (!run || isDecided() || SpriteManager::getInstance().flags.isTipShowing())
        return false;
    onPauseClick(true);
    LayerManager::getInstance().replaceLayer(run->layer, LayerType::Pause);
    return true;
}

void PassManager::onPauseClick(bool paused) {
    if (!run)
        return;
    GameConfig::getInstance().isPause = paused;
    run->skills.close();
    showRole(paused);
}

// Uses the run untested, so it relies on the test in `onPauseClick`.
void PassManager::showRole(bool hidden) {
    run->heroes.setVisible(!hidden);
    run->monster.setPaused(hidden);
}

bool PassManager::isDecided() const {
    return SpriteManager::getInstance().flags.levelOver ||
           CustomsManager::getInstance().flag(TempDataType::OutOfStepsOpen);
}

void PassManager::dealShowkillInfo(float y) {
    const BoardFlags& flags = SpriteManager::getInstance().flags;
    if (!run || flags.isTipShowing() || flags.touchActive || figures.isOver)
        return;
    // While the information is shown, a touch on the heroes fails this test too and ends in the
    // other branch, which closes it.
    if (heroStrip.holds(y) && !run->skills.isInfoShown())
        run->skills.showSkillInfo();
    else
        run->skills.close();
}

// Questions

Node* PassManager::gameLayer() const {
    return run ? run->layer.get() : nullptr;
}

BoardFrame PassManager::boardFrame() const {
    return run ? run->frame : BoardFrame{};
}

StringMap PassManager::getAnalysisData() const {
    // Needs no run, so the summary can still be asked for after `clear`.
    return figures.summary(DropOutMananger::getInstance().difficulty());
}

Ref<Armature> PassManager::getRoleAnim(RoleColorType color, int skill, int stage, HeroState state) {
    return makeHeroFigure(roleOf(color), skill, stage, state);
}

// What the board asks. It only does between `changeMap` and `clear`.

LevelStanding PassManager::standing() const {
    LevelStanding now = figures.standing();
    // Whether the monster is on show is known to its view, so it is added to what the figures
    // report.
    now.monsterShown = run->monster.isShown();
    return now;
}

Vec2 PassManager::getHeroPointByColor(SpriteType color) const {
    // A colour without a seat gets the place of seat 0.
    return run->heroes.getHeroCenter(seatOf(color).value_or(0));
}

Node* PassManager::monsterFigure() const {
    return run && run->monster.isShown() ? run->monster.figure() : nullptr;
}

void PassManager::setAlert(float value, SpriteType chainType, const std::vector<ColorHits>& hits, AttackLevel level) {
    run->attack.setAlert(value, chainType, hits, level);
}

void PassManager::showAttackBei(SpriteType, AttackLevel level) {
    if (run->monster.isShown())
        run->monster.life.showAttackBei(level);
}

void PassManager::hideAttackBei() {
    run->monster.life.hideAttackBei();
}

void PassManager::showMianyi(SpriteType chainType, Vec2 point) {
    if (run->monster.isShown() && isMianyi(chainType))
        run->monster.showShield(point);
}

void PassManager::hideMianYi() {
    run->monster.hideShield();
}

void PassManager::hideProAlert() {
    run->attack.hideProAlert();
}

void PassManager::reBack() {
    run->attack.reBack();
}

void PassManager::changeGoal(const std::vector<SpriteType>& destroyed, int arrivals) {
    run->attack.changeGoal(destroyed, arrivals);
}

void PassManager::showPauseBg() {
    run->skills.showPauseBg();
}

void PassManager::attack(SpriteType color, const PieceList& pieces, SpriteType chainType) {
    run->attack.attack(color, pieces, chainType);
}

void PassManager::dealResult() {
    run->outcome.dealResult();
}

void PassManager::sendEnemySkill() {
    run->turn.sendEnemySkill();
}

void PassManager::sendSkill() {
    run->turn.sendSkill();
}

void PassManager::resume() {
    SpriteManager::getInstance().resumeGame();
}

void PassManager::hidePauseBg() {
    run->monster.life.hideAlert();
    run->skills.hidePauseBg();
}

void PassManager::dealNotMatch() {
    run->outcome.dealNotMatch();
}

std::optional<BoardProp> PassManager::armedProp() const {
    return PropManager::getInstance().armed();
}

bool PassManager::unlocksProp(BoardProp prop) const {
    // True while the prop is still locked, so ask before anything unlocks it.
    return !propOf(prop).isUnlocked();
}

void PassManager::spendProp(BoardProp prop) {
    PropManager::getInstance().removePropNum(prop, 1);
}

void PassManager::onBoardCleared() {
    // Takes down the layer of the step bonus together with the board.
    WinEndManager::getInstance().clear();
}

} // namespace vork
