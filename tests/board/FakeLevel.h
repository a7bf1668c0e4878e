/*
 * Stands in for the level: it answers the board from public fields that a test sets beforehand,
 * and records what the board reports. In a turn, `changeGoal` sets how many pieces are awaited,
 * `attack` lets them arrive a little later, and the last arrival gives the result and starts the
 * board moving. The throws of monster and heroes follow when the board asks for them, and without
 * any the turn is resumed at once.
 */
#pragma once

#include "board/SpriteManager.h"

#include <map>
#include <set>
#include <utility>

namespace vork::test {

/// A level that only keeps the turn going, and remembers what the board has told it.
class FakeLevel : public LevelRun {
public:
    struct Throw {
        SpriteType type;
        int life = 1;
    };
    struct Preview {
        float value = 0;
        std::vector<ColorHits> hits;
        AttackLevel level = AttackLevel::None;
    };

    LevelStanding figures{.stepLimit = 20, .stepsLeft = 20};
    std::set<SpriteType> activeHeroes{SpriteType::Green};
    // Cells in a sweep, its centre included: 5 is two to each side.
    int reach = 5;
    int degree = 1;
    SpriteType immunity = SpriteType::None;
    std::optional<BoardProp> armed;
    /// Thrown at the end of the next turn.
    std::optional<Throw> monsterThrow;
    std::vector<SpriteType> heroThrows;
    /// Whether the next chain decides the level.
    bool ends = false;

    Preview preview;
    std::vector<SpriteType> destroyed;
    std::map<SpriteType, int> struck;
    std::vector<BoardProp> spent;
    int results = 0;
    int resumes = 0;
    int turnsBegun = 0;
    int deadBoards = 0;

    LevelStanding standing() const override { return figures; }
    bool isHeroActive(SpriteType color) const override { return activeHeroes.contains(color); }
    Vec2 getHeroPointByColor(SpriteType) const override { return {240, 500}; }
    // Relies on the row piece of a colour following its plain piece in the enum, so pink becomes
    // the pink row piece.
    SpriteType getTypeByProp(SpriteType type) const override { return SpriteType{static_cast<int>(type) + 1}; }
    int getAttackDistance(SpriteType) const override { return reach; }
    int getAttackLevel(SpriteType) const override { return degree; }
    bool isMianyi(SpriteType type) const override { return isSameColor(type, immunity); }
    Node* monsterFigure() const override { return nullptr; }

    void setAlert(float value, SpriteType, const std::vector<ColorHits>& hits, AttackLevel level) override {
        preview = {value, hits, level};
    }
    void showAttackBei(SpriteType, AttackLevel) override {}
    void hideAttackBei() override {}
    void showMianyi(SpriteType, Vec2) override {}
    void hideMianYi() override {}
    void hideProAlert() override {}
    void reBack() override {}
    void showPauseBg() override {}
    void hidePauseBg() override { ++turnsBegun; }
    void dealNotMatch() override { ++deadBoards; }

    void changeGoal(const std::vector<SpriteType>& types, int arrivals) override {
        // Each call costs a step, whether a chain or a prop has caused it.
        --figures.stepsLeft;
        destroyed.insert(destroyed.end(), types.begin(), types.end());
        awaited = arrivals;
    }
    void attack(SpriteType color, const PieceList& pieces, SpriteType) override {
        struck[color] += static_cast<int>(pieces.size());
        for (GBaseSprite* piece : pieces)
            piece->runAfter(0.2f, [this, piece] { arrive(piece); });
    }
    void dealResult() override {
        ++results;
        // `ends` holds for one result, then falls back to false.
        board().flags.levelOver = std::exchange(ends, false);
    }
    void sendEnemySkill() override {
        if (!monsterThrow)
            return;
        // The board is told at once but the throw comes later. `monsterThrow` stays set until
        // then, which keeps `sendSkill` from resuming the turn too early; a test must not reset it
        // in between.
        board().expectEnemySkill();
        board().gameLayer()->runAfter(0.2f, [this] {
            const Throw thrown = *std::exchange(monsterThrow, std::nullopt);
            board().sendEnemySkill(thrown.type, thrown.life, {240, 600}, thrown.type == SpriteType::Slime);
        });
    }
    void sendSkill() override {
        if (heroThrows.empty() && !monsterThrow)
            resume();
        // The list is emptied before the first throw, so each throw is made in one turn only.
        for (const SpriteType type : std::exchange(heroThrows, {}))
            board().sendSkill(type, {240, 500});
    }
    void resume() override {
        ++resumes;
        board().resumeGame();
    }

    std::optional<BoardProp> armedProp() const override { return armed; }
    bool unlocksProp(BoardProp) const override { return true; }
    void spendProp(BoardProp prop) override {
        // A prop works once; one that the board refuses is not spent and stays armed.
        armed.reset();
        spent.push_back(prop);
    }
    void onBoardCleared() override {}

private:
    static SpriteManager& board() { return SpriteManager::getInstance(); }

    void arrive(GBaseSprite* piece) {
        board().removeNode(piece);
        // `arrivals` must match the pieces handed to `attack`. With 3 awaited, the first two
        // arrivals return here and the third ends the turn; the result has to be known before the
        // pieces move.
        if (--awaited > 0)
            return;
        dealResult();
        board().startMove();
    }

    int awaited = 0;
};

} // namespace vork::test
