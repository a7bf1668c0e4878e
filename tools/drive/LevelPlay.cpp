/*
 * Puts the game straight into a level and plays it by touches. `startLevel` writes the level, the
 * game record and the skills before it asks for the Game scene. `autoplay` then repeats
 * `playMove`, which clears the goal banner, waits until the board or a tip wants something, and
 * follows the tip or draws a planned chain. The outcome is read from the level's state, and from
 * the popups when the state does not decide it.
 */
#include "drive/LevelPlay.h"

#include "board/SpriteManager.h"
#include "data/GameDataManager.h"
#include "drive/ChainPlanner.h"
#include "level/PassManager.h"
#include "level/props/PropManager.h"
#include "shell/CommanUtil.h"
#include "shell/CustomsManager.h"

#include <fmt/core.h>

namespace vork::drive {
namespace {

constexpr int kLastLevel = 80;
constexpr int kFirstTutorialCode = 101;
constexpr int kLastTutorialCode = 110;
/// Somewhere that a tap does nothing but move a tip or the goal banner on.
constexpr Vec2 kSky{240, 680};
/// A level whose moves cost nothing for this long is stuck.
constexpr int kMostFreeMoves = 12;
/// The step bonus can take this long.
constexpr double kLongestEnding = 90;
/// How long the refresh prop rests after a tap.
constexpr double kRefreshRest = 2.5;

void waitForData(Harness& game) {
    if (game.scene() == SceneType::Loading)
        game.waitForHall();
}

void remember(int code) {
    auto& data = GameDataManager::getInstance();
    // A code that is already there is not added again, so these calls can be repeated.
    if (!CommanUtil::checkStrContain(data.getUserData(UserDataKey::GameSwitch), std::to_string(code)))
        data.add(UserDataKey::GameSwitch, code);
}

bool isPlayersTurn(const Harness& game) {
    const auto& board = SpriteManager::getInstance();
    if (!board.takesTouches())
        return false;
    // A showing tip blocks the turn unless it lets touches through and its popup is already open.
    return !board.flags.isTipShowing() || (board.flags.touchThrough && game.isOpen(LayerType::NewAlert));
}

// A tip that asks for a prop may not let touches through, so `isPlayersTurn` alone could miss it.
bool wantsProp() {
    const auto& board = SpriteManager::getInstance();
    return board.takesTouches() && board.tutorialProp();
}

void dismissGoalBanner(Harness& game) {
    constexpr int kTries = 16;
    // Each try is 16 frames, a touch and a quarter of a second, so this gives up after 256 frames,
    // a little over four seconds. It reports nothing then; the caller's next wait finds out.
    for (int i = 0; i < kTries && game.isOpen(LayerType::GoalAlert); ++i) {
        game.touch(kSky);
        game.wait(0.25);
    }
}

void followTip(Harness& game) {
    const auto& board = SpriteManager::getInstance();
    // Checked first, because the tip may still name its prop while this popup is open in front of
    // it.
    if (game.isOpen(LayerType::PropBuy)) {
        // The tip's prop was out of stock; the popup gives a pack of it.
        game.tap("assure_btn");
        game.wait(kRefreshRest);
    } else if (const auto prop = board.tutorialProp())
        game.tap(PropManager::getInstance().button(*prop)->name());
    else if (const Cells cells = board.tutorialCells(); !cells.empty())
        game.chain(cells);
    else
        game.touch(kSky);
}

} // namespace

void skipTutorials(Harness& game) {
    waitForData(game);
    // Both ends are included, which makes ten codes.
    for (int code = kFirstTutorialCode; code <= kLastTutorialCode; ++code)
        remember(code);
}

void startLevel(Harness& game, int level) {
    if (level < 1 || level > kLastLevel)
        throw DriveError(fmt::format("there is no level {}", level));
    waitForData(game);
    // Goes by the hall even from a running level, and gives it a frame before the data for the new
    // game is written.
    SceneManager::getInstance().replaceScene(SceneType::Hall);
    game.step();

    // A prop that belongs to this very level is left out, so its tip can still come: one of level
    // 5 is marked when level 6 starts, not when level 5 does.
    for (const Prop& prop : kProps)
        if (prop.level < level)
            remember(prop.unlockCode);
    auto& data = GameDataManager::getInstance();
    CustomsManager::getInstance().updateTempData(TempDataType::CurrentLevel, level);
    data.beginGame();
    data.updateCurrentGameSkillInfo(data.historySkillChoice());
    SceneManager::getInstance().replaceScene(SceneType::Game);
    game.step();
}

void waitForTurn(Harness& game) {
    dismissGoalBanner(game);
    if (!game.waitUntil([] { return SpriteManager::getInstance().takesTouches(); }))
        throw DriveError("the board does not take touches");
}

bool playMove(Harness& game) {
    const auto& level = PassManager::getInstance();
    dismissGoalBanner(game);
    // A decided level ends the wait as well, so the end of a game does not cost the full 30
    // seconds.
    const bool ready = game.waitUntil([&] { return level.isDecided() || wantsProp() || isPlayersTurn(game); });
    if (!ready || level.isDecided())
        return false;
    // Comes before the planner, whose chain need not be the one the tip asks for.
    if (SpriteManager::getInstance().flags.isTipShowing()) {
        followTip(game);
        return true;
    }
    const Cells chain = planChain(readPosition());
    if (chain.empty())
        return false;
    game.chain(chain);
    return true;
}

LevelOutcome autoplay(Harness& game) {
    const auto& level = PassManager::getInstance();
    if (!level.gameLayer())
        throw DriveError("no level is running");
    const LevelState& state = level.state();
    for (int freeMoves = 0; freeMoves < kMostFreeMoves;) {
        const int steps = state.stepsLeft;
        if (!playMove(game))
            break;
        // Counts moves in a row: 20 steps left before and after makes 1, and a drop to 19 sets it
        // back to 0. Twelve in a row end the loop.
        freeMoves = state.stepsLeft == steps ? freeMoves + 1 : 0;
    }

    const auto waitFor = [&game](LayerType popup, double seconds) {
        return game.waitUntil([&] { return game.isOpen(popup); }, seconds);
    };
    if (state.isWin()) {
        // The result of this wait is not used: the state has already decided, and the popup is
        // only given time to show. The loss below does the same.
        waitFor(LayerType::GameWin, kLongestEnding);
        return LevelOutcome::Won;
    }
    if (state.isLoss()) {
        waitFor(LayerType::GoonBag, 1);
        return LevelOutcome::OutOfSteps;
    }
    // Neither won nor lost, so only this popup tells a board without chains from a level that got
    // stuck.
    return waitFor(LayerType::GameFailStep, 3) ? LevelOutcome::NoChains : LevelOutcome::Stuck;
}

} // namespace vork::drive
