#pragma once

#include "board/LevelRun.h"
#include "engine/anim/Armature.h"
#include "engine/base/Singleton.h"
#include "level/rules/LevelState.h"
#include "level/view/BoardFrame.h"
#include "level/view/HeroSeats.h"

#include <memory>

namespace vork {

struct Level;

/// The level controller, as the board and the screens see it. The figures of the level are in `LevelState`; the work
/// is done by the parts of `Level`, which exists while the game scene does. Without one, commands do nothing.
class PassManager final : public Singleton<PassManager>, public LevelRun {
public:
    PassManager();
    ~PassManager();

    // Starting and ending

    /// Sets the session's current level up on the layer. `GameDataManager::beginGame` comes first, here and for both
    /// kinds of restart.
    void initMap(Node& gameLayer);
    /// Clears the board, drops whatever the last attempt had pending, ends the pause and starts the level again with
    /// the heroes that are seated. This is the pause dialog's restart.
    void changeMap();
    /// The same with the heroes seated anew. This is the lost screen's retry.
    void reStart();
    /// The player has given up: whatever is pending is dropped, and no outcome or notice follows.
    void giveUp();
    /// Sets the steps left to `steps` and lets a lost level go on.
    void addStep(int steps);
    /// The game scene has been left.
    void clear();

    // Pausing

    /// Opens the pause dialog, unless a tip is showing or the level `isDecided`.
    bool openPause();
    /// Hides the heroes and the monster, or shows them again. The board runs on.
    void onPauseClick(bool paused);
    /// The level is won or lost, or the continue offer or the no-more-chains notice is open. The pause dialog's
    /// restart and give-up then only continue.
    bool isDecided() const;

    /// A touch has begun at that height: one on the heroes toggles their skill information, any other closes it.
    void dealShowkillInfo(float y);

    // Questions

    const LevelState& state() const { return figures; }
    /// The parent of everything that the level shows; null outside a level.
    Node* gameLayer() const;
    BoardFrame boardFrame() const;
    /// The monster goal first, with the monsters still to beat, then every other goal. Met goals have a count of 0.
    std::vector<LevelGoal> getNotGoal() const { return figures.getNotGoal(); }
    /// The level's ten keys of the summary report: "step", "goal", "x10" to "x20", "level", "type", "difficulty", "cd".
    StringMap getAnalysisData() const;
    /// A new, unattached hero of that skill (1 to 3) and look stage (1 to 5).
    static Ref<Armature> getRoleAnim(RoleColorType color, int skill, int stage, HeroState state = HeroState::Normal);

    // What the board asks

    LevelStanding standing() const override;
    bool isHeroActive(SpriteType color) const override { return figures.heroes.active(color) != nullptr; }
    Vec2 getHeroPointByColor(SpriteType color) const override;
    SpriteType getTypeByProp(SpriteType type) const override { return figures.heroes.getTypeByProp(type); }
    int getAttackDistance(SpriteType type) const override { return figures.heroes.getAttackDistance(type); }
    int getAttackLevel(SpriteType type) const override { return figures.heroes.getAttackLevel(type); }
    bool isMianyi(SpriteType type) const override { return figures.monsters.isMianyi(type); }
    Node* monsterFigure() const override;

    void setAlert(float value, SpriteType chainType, const std::vector<ColorHits>& hits, AttackLevel level) override;
    void showAttackBei(SpriteType chainType, AttackLevel level) override;
    void hideAttackBei() override;
    void showMianyi(SpriteType chainType, Vec2 point) override;
    void hideMianYi() override;
    void hideProAlert() override;
    void reBack() override;

    void changeGoal(const std::vector<SpriteType>& destroyed, int arrivals) override;
    void showPauseBg() override;
    void attack(SpriteType color, const PieceList& pieces, SpriteType chainType) override;
    void dealResult() override;
    void sendEnemySkill() override;
    void sendSkill() override;
    void resume() override;
    void hidePauseBg() override;
    void dealNotMatch() override;

    std::optional<BoardProp> armedProp() const override;
    bool unlocksProp(BoardProp prop) const override;
    void spendProp(BoardProp prop) override;
    void onBoardCleared() override;

private:
    /// Seats the heroes with the skills chosen for them.
    void initSkillInfo();
    void showRole(bool hidden);

    LevelState figures;
    /// Taken from the middle (green) hero, and kept from the last level that had one. Until a level has had one, no
    /// touch falls inside it.
    HeroStrip heroStrip;
    std::unique_ptr<Level> run;
};

} // namespace vork
