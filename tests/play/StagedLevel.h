#pragma once

#include "board/SpriteManager.h"
#include "data/GameDataManager.h"
#include "drive/LevelPlay.h"
#include "level/PassManager.h"
#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace vork::test {

/// Plays a level whose goals, monsters and steps the test chooses, on a board of plain pieces that it can repaint.
/// Blank popups stand in for the screens that the level opens, so that only the level itself is under test.
class StagedLevel : public GameTest {
protected:
    /// The first level with a step bonus.
    static constexpr int kLevel = 7;
    /// The power of a new player's one hero, the green one.
    static constexpr int kGreenPower = 150;

    /// In the formats of the level table.
    struct Script {
        std::string goals = "99-D";
        std::string monsters = "";
        int steps = 20;
    };

    /// Stops with the goal banner just opening.
    void enter(const Script& script, const StringMap& saved = {}) {
        start(saved);
        for (const LayerType popup :
             {LayerType::GameWin, LayerType::Pause, LayerType::GoonBag, LayerType::GameFailStep})
            LayerManager::getInstance().registerPopup<BaseLayer>(popup);
        StringMap table = GameDataManager::getInstance().getLevelOrginData();
        table[levelGoalsKey(kLevel)] = script.goals;
        table[levelGuaiKey(kLevel)] = script.monsters;
        table[levelNormalKey(kLevel)] = std::to_string(script.steps) + ",1";
        GameDataManager::getInstance().setLevelOrginData(table);
        drive::skipTutorials(*game);
        drive::startLevel(*game, kLevel);
    }

    void stage(const Script& script, const StringMap& saved = {}) {
        enter(script, saved);
        drive::waitForTurn(*game);
    }

    /// Paints the first cells of the second row.
    static Cells paint(SpriteType type, int length = 3) {
        Cells cells;
        for (int column = 1; column <= length; ++column) {
            cells.push_back({column, 1});
            board().getSPByIndex(cells.back())->setType(type);
        }
        return cells;
    }

    void play(SpriteType color, int length = 3) { game->chain(paint(color, length)); }
    void playTurn(SpriteType color, int length = 3) {
        play(color, length);
        drive::waitForTurn(*game);
    }

    bool opens(LayerType popup, double seconds) {
        return game->waitUntil([&] { return game->isOpen(popup); }, seconds);
    }

    template <class Test>
    static int countPieces(Test test) {
        return static_cast<int>(std::ranges::count_if(kInnerCells, [&](Cell cell) {
            const GBaseSprite* piece = board().getSPByIndex(cell);
            return piece && test(*piece);
        }));
    }

    static SpriteManager& board() { return SpriteManager::getInstance(); }
    static PassManager& level() { return PassManager::getInstance(); }
    static int session(TempDataType type) { return CustomsManager::getInstance().number(type); }
};

} // namespace vork::test
